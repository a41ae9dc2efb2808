// Receipt of the eight subscribed interaction classes and their subclasses: each received interaction becomes one
// record, decoded from its parameters and announced with the class's signal and log line. Nothing is stored.
#include "federate/HlaFederate.h"

#include "federate/FederateText.h"
#include "interactions/InteractionDecoders.h"

#include <exception>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

using NamedHandles = std::initializer_list<std::pair<rti1516e::ParameterHandle, const char*>>;

// Entered one by one through the subscript operator: handles that compare equal (never acquired, say) share
// one entry holding the name entered last.
ParameterNameMap parameterNames(NamedHandles handles)
{
    // Built afresh on every call from the handle members as they stand at that moment, so no names
    // are cached from one interaction to the next.
    ParameterNameMap names;
    for (const auto& handle : handles)
        names[handle.first] = handle.second;
    return names;
}

// A plain function pointer, so only capture-free functions fit. The decoder gets the values, the
// handle-to-name map and the record to fill, and its false return is the only failure that receive
// checks.
template <typename Record>
using Decoder = bool (*)(const rti1516e::ParameterHandleValueMap&, const ParameterNameMap&, Record&);
// May be null. receive then emits the signal but logs nothing on success, as the
// MunitionDetonation and Data branches do.
template <typename Record>
using SuccessLine = QString (*)(const Record&);

// Decodes one interaction into a new record; announces it and then logs the success line, or logs the failure
// line and drops the record.
template <typename Record>
void receive(HlaFederate& federate, const rti1516e::ParameterHandleValueMap& values, NamedHandles handles,
             Decoder<Record> decode, void (HlaFederate::*signal)(std::shared_ptr<Record>),
             SuccessLine<Record> successLine, const char* failureLine)
{
    // The decoder works on a map built from the incoming range and owned by this call, not on the
    // caller's reference.
    const rti1516e::ParameterHandleValueMap local(values.begin(), values.end());
    const ParameterNameMap names = parameterNames(handles);
    // Allocated before decoding so the decoder can fill it in place. On failure this local is its
    // only owner, so the record is released when receive returns.
    auto record = std::make_shared<Record>();
    // A failed decode logs only the fixed failure text, with no parameter detail, and no signal is
    // emitted.
    if (!decode(local, names, *record)) {
        emit federate.debugMessage(failureLine);
        return;
    }
    // emit expands to nothing, so this calls the signal through the member pointer on the
    // federate. It runs before the success line, so a directly connected slot sees the record
    // before the log entry appears.
    emit(federate.*signal)(record);
    if (successLine)
        emit federate.debugMessage(successLine(*record));
}

// fromStdString reads the bytes as UTF-8.
QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Two network texts in one line go through the multi-argument arg: a "%1" inside the first is kept as it is.
QString weaponFireLine(const WeaponFireData& r)
{
    // For firing object "A" and target "B", the line ends "from firing object 'A' to target object
    // 'B'".
    return QString("Received WeaponFire interaction from firing object '%1' to target object '%2'")
        .arg(text(r.firingObjectIdentifier), text(r.targetObjectIdentifier));
}

// Takes the record only to fit SuccessLine; the audio content is not summarised.
QString encodedAudioLine(const EncodedAudioRadioSignalData&)
{
    return QString("Received EncodedAudioRadioSignal interaction");
}

// Both values go in one arg call, with dataRate written in decimal by QString::number. For
// example, index "R1" and rate 9600 give "HostRadioIndex: R1, DataRate: 9600".
QString rawBinaryLine(const RawBinaryRadioSignalData& r)
{
    return QString("Received RawBinaryRadioSignal interaction with HostRadioIndex: %1, DataRate: %2")
        .arg(text(r.hostRadioIndex), QString::number(r.dataRate));
}

QString databaseIndexLine(const DatabaseIndexRadioSignalData& r)
{
    // Same pattern as the raw binary line, with the database index in place of the data rate.
    return QString("Received DatabaseIndexRadioSignal interaction with HostRadioIndex: %1, DatabaseIndex: %2")
        .arg(text(r.hostRadioIndex), QString::number(r.databaseIndex));
}

QString applicationSpecificLine(const ApplicationSpecificRadioSignalData& r)
{
    // Same pattern again, ending with the user protocol id in decimal.
    return QString("Received ApplicationSpecificRadioSignal interaction with HostRadioIndex: %1, UserProtocolID: %2")
        .arg(text(r.hostRadioIndex), QString::number(r.userProtocolId));
}

// The decibel level as QString::arg(double) writes it by default: 'g' with six significant digits.
QString zexSoundLine(const ZEX_SoundData& r)
{
    // formatDoubleVector3 takes an array of three doubles, so the location's x, y and z are copied
    // out in that order.
    const double location[3] = {r.location.x, r.location.y, r.location.z};
    // The cast makes decibelLevel a double for the 'g' overload. 85.25 gives "85.25", 123456.7
    // gives "123457" and 0.0000125 gives "1.25e-05".
    return QString("Received ZEX_Sound interaction at location %1 with %2 dB")
        .arg(text(formatDoubleVector3(location)), QString::number(static_cast<double>(r.decibelLevel), 'g', 6));
}

} // namespace

// Resolves the class handle, then takes one branch by comparing it against the stored class
// handles. Each known branch hands receive its parameter handles paired with their FOM names, plus
// its decoder, signal, success line and failure text.
void HlaFederate::handleReceiveInteraction(rti1516e::InteractionClassHandle receivedClass,
                                           const rti1516e::ParameterHandleValueMap& values)
{
    // A subclass subscribed for its ancestor's sake (DataR under Data) is received as the ancestor.
    const auto ancestor = m_interactionClassAncestors.find(receivedClass);
    // A handle absent from the ancestor map is used as received, so a directly subscribed class
    // matches its own branch.
    const rti1516e::InteractionClassHandle interactionClass =
        ancestor != m_interactionClassAncestors.end() ? ancestor->second : receivedClass;
    // A std::exception thrown by a decoder, a line builder or a slot run directly from an emitted
    // signal ends the handling of this interaction and is logged. Other exception types are not
    // caught here.
    try {
        // Compared in this fixed order; the first equal class handle wins.
        if (interactionClass == m_weaponFireInteractionHandle) {
            // Thirteen named parameters, of which the success line names only the firing and
            // target objects.
            receive<WeaponFireData>(*this, values,
                                    {{m_weaponFireEventIdentifierHandle, "EventIdentifier"},
                                     {m_weaponFireFiringLocationHandle, "FiringLocation"},
                                     {m_weaponFireInitialVelocityVectorHandle, "InitialVelocityVector"},
                                     {m_weaponFireFiringObjectIdentifierHandle, "FiringObjectIdentifier"},
                                     {m_weaponFireTargetObjectIdentifierHandle, "TargetObjectIdentifier"},
                                     {m_weaponFireMunitionObjectIdentifierHandle, "MunitionObjectIdentifier"},
                                     {m_weaponFireFuseTypeHandle, "FuseType"},
                                     {m_weaponFireQuantityFiredHandle, "QuantityFired"},
                                     {m_weaponFireRateOfFireHandle, "RateOfFire"},
                                     {m_weaponFireWarheadTypeHandle, "WarheadType"},
                                     {m_weaponFireFireControlSolutionRangeHandle, "FireControlSolutionRange"},
                                     {m_weaponFireFireMissionIndexHandle, "FireMissionIndex"},
                                     {m_weaponFireMunitionTypeHandle, "MunitionType"}},
                                    decodeWeaponFireParameters, &HlaFederate::weaponFireReceived, weaponFireLine,
                                    "Failed to decode WeaponFire interaction");
        } else if (interactionClass == m_munitionDetonationInteractionHandle) {
            // Fourteen parameters and a null success line, so a decoded detonation is announced
            // without a log line.
            receive<MunitionDetonationData>(
                *this, values,
                {{m_munitionDetonationEventIdentifierHandle, "EventIdentifier"},
                 {m_munitionDetonationDetonationLocationHandle, "DetonationLocation"},
                 {m_munitionDetonationFinalVelocityVectorHandle, "FinalVelocityVector"},
                 {m_munitionDetonationFiringObjectIdentifierHandle, "FiringObjectIdentifier"},
                 {m_munitionDetonationTargetObjectIdentifierHandle, "TargetObjectIdentifier"},
                 {m_munitionDetonationMunitionObjectIdentifierHandle, "MunitionObjectIdentifier"},
                 {m_munitionDetonationFuseTypeHandle, "FuseType"},
                 {m_munitionDetonationQuantityFiredHandle, "QuantityFired"},
                 {m_munitionDetonationRateOfFireHandle, "RateOfFire"},
                 {m_munitionDetonationWarheadTypeHandle, "WarheadType"},
                 {m_munitionDetonationArticulatedPartDataHandle, "ArticulatedPartData"},
                 {m_munitionDetonationDetonationResultCodeHandle, "DetonationResultCode"},
                 {m_munitionDetonationMunitionTypeHandle, "MunitionType"},
                 {m_munitionDetonationRelativeDetonationLocationHandle, "RelativeDetonationLocation"}},
                decodeMunitionDetonationParameters, &HlaFederate::munitionDetonationReceived, nullptr,
                "Failed to decode MunitionDetonation interaction");
        } else if (interactionClass == m_encodedAudioRadioSignalInteractionHandle) {
            // Only AudioData is named; a successful decode still logs the fixed line.
            receive<EncodedAudioRadioSignalData>(
                *this, values, {{m_encodedAudioRadioSignalAudioDataHandle, "AudioData"}},
                decodeEncodedAudioRadioSignalParameters, &HlaFederate::encodedAudioRadioSignalReceived,
                encodedAudioLine, "Failed to decode EncodedAudioRadioSignal interaction");
        } else if (interactionClass == m_rawBinaryRadioSignalInteractionHandle) {
            // Six parameters. Only the host radio index and the data rate reach the log line.
            receive<RawBinaryRadioSignalData>(
                *this, values,
                {{m_rawBinaryRadioSignalHostRadioIndexHandle, "HostRadioIndex"},
                 {m_rawBinaryRadioSignalDataRateHandle, "DataRate"},
                 {m_rawBinaryRadioSignalSignalDataLengthHandle, "SignalDataLength"},
                 {m_rawBinaryRadioSignalSignalDataHandle, "SignalData"},
                 {m_rawBinaryRadioSignalTacticalDataLinkTypeHandle, "TacticalDataLinkType"},
                 {m_rawBinaryRadioSignalTDLMessageCountHandle, "TDLMessageCount"}},
                decodeRawBinaryRadioSignalParameters, &HlaFederate::rawBinaryRadioSignalReceived, rawBinaryLine,
                "Failed to decode RawBinaryRadioSignal interaction");
        } else if (interactionClass == m_databaseIndexRadioSignalInteractionHandle) {
            // Logged with the host radio index and the database index; duration, start offset and
            // the link fields are not in the line.
            receive<DatabaseIndexRadioSignalData>(
                *this, values,
                {{m_databaseIndexRadioSignalHostRadioIndexHandle, "HostRadioIndex"},
                 {m_databaseIndexRadioSignalDatabaseIndexHandle, "DatabaseIndex"},
                 {m_databaseIndexRadioSignalDurationHandle, "Duration"},
                 {m_databaseIndexRadioSignalStartOffsetHandle, "StartOffset"},
                 {m_databaseIndexRadioSignalTacticalDataLinkTypeHandle, "TacticalDataLinkType"},
                 {m_databaseIndexRadioSignalTDLMessageCountHandle, "TDLMessageCount"}},
                decodeDatabaseIndexRadioSignalParameters, &HlaFederate::databaseIndexRadioSignalReceived,
                databaseIndexLine, "Failed to decode DatabaseIndexRadioSignal interaction");
        } else if (interactionClass == m_applicationSpecificRadioSignalInteractionHandle) {
            // Seven parameters, one more than the raw binary branch. The extra one is
            // UserProtocolID, which the success line shows.
            receive<ApplicationSpecificRadioSignalData>(
                *this, values,
                {{m_applicationSpecificRadioSignalHostRadioIndexHandle, "HostRadioIndex"},
                 {m_applicationSpecificRadioSignalDataRateHandle, "DataRate"},
                 {m_applicationSpecificRadioSignalSignalDataLengthHandle, "SignalDataLength"},
                 {m_applicationSpecificRadioSignalSignalDataHandle, "SignalData"},
                 {m_applicationSpecificRadioSignalTacticalDataLinkTypeHandle, "TacticalDataLinkType"},
                 {m_applicationSpecificRadioSignalTDLMessageCountHandle, "TDLMessageCount"},
                 {m_applicationSpecificRadioSignalUserProtocolIDHandle, "UserProtocolID"}},
                decodeApplicationSpecificRadioSignalParameters, &HlaFederate::applicationSpecificRadioSignalReceived,
                applicationSpecificLine, "Failed to decode ApplicationSpecificRadioSignal interaction");
        } else if (interactionClass == m_dataInteractionHandle) {
            // Like MunitionDetonation, Data has no success line. A subclass that the ancestor map
            // resolves to the Data class also lands here.
            receive<DataInteractionData>(*this, values,
                                         {{m_dataOriginatingEntityHandle, "OriginatingEntity"},
                                          {m_dataReceivingEntityHandle, "ReceivingEntity"},
                                          {m_dataRequestIdentifierHandle, "RequestIdentifier"},
                                          {m_dataFixedDatumsHandle, "FixedDatums"},
                                          {m_dataVariableDatumSetHandle, "VariableDatumSet"}},
                                         decodeDataInteractionParameters, &HlaFederate::dataInteractionReceived,
                                         nullptr, "Failed to decode Data interaction");
        } else if (interactionClass == m_zexSoundInteractionHandle) {
            // Logged with the location and decibel level. SourceObjectIdentifier, SoundType and
            // RelativePosition are decoded but not logged.
            receive<ZEX_SoundData>(*this, values,
                                   {{m_zexSoundSourceObjectIdentifierHandle, "SourceObjectIdentifier"},
                                    {m_zexSoundSoundTypeHandle, "SoundType"},
                                    {m_zexSoundRelativePositionHandle, "RelativePosition"},
                                    {m_zexSoundLocationHandle, "Location"},
                                    {m_zexSoundDecibelLevelHandle, "DecibelLevel"}},
                                   decodeZexSoundParameters, &HlaFederate::zexSoundReceived, zexSoundLine,
                                   "Failed to decode ZEX_Sound interaction");
        } else {
            // Reached by a class that resolves to none of the eight stored handles. The resolved
            // handle is shown as its toString text, converted with fromWide.
            emit debugMessage(
                QString("Received unknown interaction class handle: %1").arg(fromWide(interactionClass.toString())));
        }
    } catch (const std::exception& e) {
        // what() is read as UTF-8, and whatever handling of this interaction had not yet run is
        // skipped.
        emit debugMessage(QString("Error processing interaction: %1").arg(QString::fromUtf8(e.what())));
    }
}
