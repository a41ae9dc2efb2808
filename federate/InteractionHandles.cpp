/*
 * Fetches the RTI parameter handles of the monitored interaction classes and subscribes to those
 * classes, each step driven by a static table walked in order. Each row names a class-handle
 * member and, for parameters, a destination member, both as pointers to HlaFederate members, so
 * one loop can fill any number of fields. Both methods read the class-handle members through the
 * rows, so those members are to be filled before either runs. The ZEX_Sound rows are skipped
 * unless m_fomVersion equals "2026". A failing row logs through debugMessage and the loop moves
 * on, so one refused name does not stop the rest.
 */
#include "federate/HlaFederate.h"

#include "federate/FederateText.h"

namespace {

// One parameter handle: the class word of the log lines, the class, the FOM parameter name and its member.
struct ParameterRow
{
    // Used only as text in the log lines; it is never passed to the RTI.
    const char* classWord;
    // Read at call time through this->*, so the table can be static and still serve whichever
    // object calls it.
    rti1516e::InteractionClassHandle HlaFederate::*interactionClass;
    // Wide string passed unchanged to getParameterHandle, and converted separately for the log.
    const wchar_t* parameterName;
    // Receives the handle through this->*. It is untouched if the look-up throws, so it keeps
    // whatever it held before.
    rti1516e::ParameterHandle HlaFederate::*member;
};

// One subscription row: the class-handle member and two fixed log lines. The failure line carries
// a %1 that is filled with the exception text.
struct InteractionSubscription
{
    // Read through this->* at call time, as in ParameterRow, which lets the table be static.
    rti1516e::InteractionClassHandle HlaFederate::*interactionClass;
    // Emitted as is on success and has no placeholder.
    const char* successLine;
    const char* failureLine;
};

// Exact string comparison: "2026" matches, while "2026.1" or " 2026" do not, so such versions skip
// ZEX_Sound.
bool isFomVersion2026(const std::string& version)
{
    return version == "2026";
}

} // namespace

// Every parameter of the seven RPR FOM interaction classes, and of ZEX_Sound for the 2026 FOM. Classes that
// share a parameter name each ask with their own class handle and keep their own member. No class handle is
// tested first: the RTI refuses an invalid one and the row logs its failure.
void HlaFederate::acquireInteractionParameterHandles()
{
    using F = HlaFederate;
    // Built once and holds only member pointers and literals, so it is tied to no single object.
    // Rows are grouped by class, and the log lines come out in this order.
    static const ParameterRow parameters[] = {
        {"WeaponFire", &F::m_weaponFireInteractionHandle, L"EventIdentifier", &F::m_weaponFireEventIdentifierHandle},
        {"WeaponFire", &F::m_weaponFireInteractionHandle, L"FiringLocation", &F::m_weaponFireFiringLocationHandle},
        {"WeaponFire", &F::m_weaponFireInteractionHandle,
         L"InitialVelocityVector", &F::m_weaponFireInitialVelocityVectorHandle},
        {"WeaponFire", &F::m_weaponFireInteractionHandle,
         L"FiringObjectIdentifier", &F::m_weaponFireFiringObjectIdentifierHandle},
        {"WeaponFire", &F::m_weaponFireInteractionHandle,
         L"TargetObjectIdentifier", &F::m_weaponFireTargetObjectIdentifierHandle},
        {"WeaponFire", &F::m_weaponFireInteractionHandle,
         L"MunitionObjectIdentifier", &F::m_weaponFireMunitionObjectIdentifierHandle},
        {"WeaponFire", &F::m_weaponFireInteractionHandle, L"FuseType", &F::m_weaponFireFuseTypeHandle},
        {"WeaponFire", &F::m_weaponFireInteractionHandle, L"QuantityFired", &F::m_weaponFireQuantityFiredHandle},
        {"WeaponFire", &F::m_weaponFireInteractionHandle, L"RateOfFire", &F::m_weaponFireRateOfFireHandle},
        {"WeaponFire", &F::m_weaponFireInteractionHandle, L"WarheadType", &F::m_weaponFireWarheadTypeHandle},
        {"WeaponFire", &F::m_weaponFireInteractionHandle,
         L"FireControlSolutionRange", &F::m_weaponFireFireControlSolutionRangeHandle},
        {"WeaponFire", &F::m_weaponFireInteractionHandle, L"FireMissionIndex", &F::m_weaponFireFireMissionIndexHandle},
        {"WeaponFire", &F::m_weaponFireInteractionHandle, L"MunitionType", &F::m_weaponFireMunitionTypeHandle},
        {"MunitionDetonation", &F::m_munitionDetonationInteractionHandle,
         L"EventIdentifier", &F::m_munitionDetonationEventIdentifierHandle},
        {"MunitionDetonation", &F::m_munitionDetonationInteractionHandle,
         L"DetonationLocation", &F::m_munitionDetonationDetonationLocationHandle},
        {"MunitionDetonation", &F::m_munitionDetonationInteractionHandle,
         L"FinalVelocityVector", &F::m_munitionDetonationFinalVelocityVectorHandle},
        {"MunitionDetonation", &F::m_munitionDetonationInteractionHandle,
         L"FiringObjectIdentifier", &F::m_munitionDetonationFiringObjectIdentifierHandle},
        {"MunitionDetonation", &F::m_munitionDetonationInteractionHandle,
         L"TargetObjectIdentifier", &F::m_munitionDetonationTargetObjectIdentifierHandle},
        {"MunitionDetonation", &F::m_munitionDetonationInteractionHandle,
         L"MunitionObjectIdentifier", &F::m_munitionDetonationMunitionObjectIdentifierHandle},
        {"MunitionDetonation", &F::m_munitionDetonationInteractionHandle,
         L"FuseType", &F::m_munitionDetonationFuseTypeHandle},
        {"MunitionDetonation", &F::m_munitionDetonationInteractionHandle,
         L"QuantityFired", &F::m_munitionDetonationQuantityFiredHandle},
        {"MunitionDetonation", &F::m_munitionDetonationInteractionHandle,
         L"RateOfFire", &F::m_munitionDetonationRateOfFireHandle},
        {"MunitionDetonation", &F::m_munitionDetonationInteractionHandle,
         L"WarheadType", &F::m_munitionDetonationWarheadTypeHandle},
        {"MunitionDetonation", &F::m_munitionDetonationInteractionHandle,
         L"ArticulatedPartData", &F::m_munitionDetonationArticulatedPartDataHandle},
        {"MunitionDetonation", &F::m_munitionDetonationInteractionHandle,
         L"DetonationResultCode", &F::m_munitionDetonationDetonationResultCodeHandle},
        {"MunitionDetonation", &F::m_munitionDetonationInteractionHandle,
         L"MunitionType", &F::m_munitionDetonationMunitionTypeHandle},
        {"MunitionDetonation", &F::m_munitionDetonationInteractionHandle,
         L"RelativeDetonationLocation", &F::m_munitionDetonationRelativeDetonationLocationHandle},
        {"EncodedAudioRadioSignal", &F::m_encodedAudioRadioSignalInteractionHandle,
         L"AudioData", &F::m_encodedAudioRadioSignalAudioDataHandle},
        {"RawBinaryRadioSignal", &F::m_rawBinaryRadioSignalInteractionHandle,
         L"HostRadioIndex", &F::m_rawBinaryRadioSignalHostRadioIndexHandle},
        {"RawBinaryRadioSignal", &F::m_rawBinaryRadioSignalInteractionHandle,
         L"DataRate", &F::m_rawBinaryRadioSignalDataRateHandle},
        {"RawBinaryRadioSignal", &F::m_rawBinaryRadioSignalInteractionHandle,
         L"SignalDataLength", &F::m_rawBinaryRadioSignalSignalDataLengthHandle},
        {"RawBinaryRadioSignal", &F::m_rawBinaryRadioSignalInteractionHandle,
         L"SignalData", &F::m_rawBinaryRadioSignalSignalDataHandle},
        {"RawBinaryRadioSignal", &F::m_rawBinaryRadioSignalInteractionHandle,
         L"TacticalDataLinkType", &F::m_rawBinaryRadioSignalTacticalDataLinkTypeHandle},
        {"RawBinaryRadioSignal", &F::m_rawBinaryRadioSignalInteractionHandle,
         L"TDLMessageCount", &F::m_rawBinaryRadioSignalTDLMessageCountHandle},
        {"DatabaseIndexRadioSignal", &F::m_databaseIndexRadioSignalInteractionHandle,
         L"HostRadioIndex", &F::m_databaseIndexRadioSignalHostRadioIndexHandle},
        {"DatabaseIndexRadioSignal", &F::m_databaseIndexRadioSignalInteractionHandle,
         L"DatabaseIndex", &F::m_databaseIndexRadioSignalDatabaseIndexHandle},
        {"DatabaseIndexRadioSignal", &F::m_databaseIndexRadioSignalInteractionHandle,
         L"Duration", &F::m_databaseIndexRadioSignalDurationHandle},
        {"DatabaseIndexRadioSignal", &F::m_databaseIndexRadioSignalInteractionHandle,
         L"StartOffset", &F::m_databaseIndexRadioSignalStartOffsetHandle},
        {"DatabaseIndexRadioSignal", &F::m_databaseIndexRadioSignalInteractionHandle,
         L"TacticalDataLinkType", &F::m_databaseIndexRadioSignalTacticalDataLinkTypeHandle},
        {"DatabaseIndexRadioSignal", &F::m_databaseIndexRadioSignalInteractionHandle,
         L"TDLMessageCount", &F::m_databaseIndexRadioSignalTDLMessageCountHandle},
        {"ApplicationSpecificRadioSignal", &F::m_applicationSpecificRadioSignalInteractionHandle,
         L"HostRadioIndex", &F::m_applicationSpecificRadioSignalHostRadioIndexHandle},
        {"ApplicationSpecificRadioSignal", &F::m_applicationSpecificRadioSignalInteractionHandle,
         L"DataRate", &F::m_applicationSpecificRadioSignalDataRateHandle},
        {"ApplicationSpecificRadioSignal", &F::m_applicationSpecificRadioSignalInteractionHandle,
         L"SignalDataLength", &F::m_applicationSpecificRadioSignalSignalDataLengthHandle},
        {"ApplicationSpecificRadioSignal", &F::m_applicationSpecificRadioSignalInteractionHandle,
         L"SignalData", &F::m_applicationSpecificRadioSignalSignalDataHandle},
        {"ApplicationSpecificRadioSignal", &F::m_applicationSpecificRadioSignalInteractionHandle,
         L"TacticalDataLinkType", &F::m_applicationSpecificRadioSignalTacticalDataLinkTypeHandle},
        {"ApplicationSpecificRadioSignal", &F::m_applicationSpecificRadioSignalInteractionHandle,
         L"TDLMessageCount", &F::m_applicationSpecificRadioSignalTDLMessageCountHandle},
        {"ApplicationSpecificRadioSignal", &F::m_applicationSpecificRadioSignalInteractionHandle,
         L"UserProtocolID", &F::m_applicationSpecificRadioSignalUserProtocolIDHandle},
        {"Data", &F::m_dataInteractionHandle, L"OriginatingEntity", &F::m_dataOriginatingEntityHandle},
        {"Data", &F::m_dataInteractionHandle, L"ReceivingEntity", &F::m_dataReceivingEntityHandle},
        {"Data", &F::m_dataInteractionHandle, L"RequestIdentifier", &F::m_dataRequestIdentifierHandle},
        {"Data", &F::m_dataInteractionHandle, L"FixedDatums", &F::m_dataFixedDatumsHandle},
        {"Data", &F::m_dataInteractionHandle, L"VariableDatumSet", &F::m_dataVariableDatumSetHandle},
        {"ZEX_Sound", &F::m_zexSoundInteractionHandle,
         L"SourceObjectIdentifier", &F::m_zexSoundSourceObjectIdentifierHandle},
        {"ZEX_Sound", &F::m_zexSoundInteractionHandle, L"SoundType", &F::m_zexSoundSoundTypeHandle},
        {"ZEX_Sound", &F::m_zexSoundInteractionHandle, L"RelativePosition", &F::m_zexSoundRelativePositionHandle},
        {"ZEX_Sound", &F::m_zexSoundInteractionHandle, L"Location", &F::m_zexSoundLocationHandle},
        {"ZEX_Sound", &F::m_zexSoundInteractionHandle, L"DecibelLevel", &F::m_zexSoundDecibelLevelHandle},
    };
    // Read once before the loop, so every ZEX_Sound row sees the same answer.
    const bool is2026 = isFomVersion2026(m_fomVersion);
    for (const ParameterRow& row : parameters) {
        // Rows are matched by comparing member pointers, not by classWord. For version "2025", all
        // five ZEX_Sound rows are passed over and their members keep their earlier values.
        if (row.interactionClass == &F::m_zexSoundInteractionHandle && !is2026)
            continue;
        // Converted before the try so that both the success line and the failure line can use it.
        const QString parameterName = fromWide(row.parameterName);
        try {
            // Assigns through the member pointer. If getParameterHandle throws, the assignment
            // does not happen and the success line is not emitted.
            this->*row.member = m_rtiAmbassador->getParameterHandle(this->*row.interactionClass, row.parameterName);
            // The two-argument arg fills %1 with classWord and %2 with the name, e.g.
            // "Successfully got WeaponFire FuseType parameter handle".
            emit debugMessage(QString("Successfully got %1 %2 parameter handle").arg(row.classWord, parameterName));
        } catch (const rti1516e::Exception& e) {
            // Only rti1516e::Exception is caught; any other exception leaves the method and skips
            // the remaining rows.
            emit debugMessage(QString("Failed to get %1 %2 parameter handle: %3")
                                  .arg(row.classWord, parameterName, exceptionText(e)));
        }
    }
}

// Subscribes to each of the eight classes in turn, the last only for the "2026" FOM. Each handle
// the RTI accepts is recorded in m_subscribedInteractionClasses; a refused class is logged and
// left out of that collection.
void HlaFederate::subscribeInteractionClasses()
{
    using F = HlaFederate;
    // Static for the same reason as the parameter table: it holds member pointers and literals
    // read at call time.
    static const InteractionSubscription subscriptions[] = {
        {&F::m_weaponFireInteractionHandle, "Successfully subscribed to WeaponFire interaction class",
         "Failed to subscribe to WeaponFire interaction class: %1"},
        {&F::m_munitionDetonationInteractionHandle, "Successfully subscribed to MunitionDetonation interaction class",
         "Failed to subscribe to MunitionDetonation interaction class: %1"},
        {&F::m_encodedAudioRadioSignalInteractionHandle,
         "Successfully subscribed to EncodedAudioRadioSignal interaction class",
         "Failed to subscribe to EncodedAudioRadioSignal interaction class: %1"},
        {&F::m_rawBinaryRadioSignalInteractionHandle,
         "Successfully subscribed to RawBinaryRadioSignal interaction class",
         "Failed to subscribe to RawBinaryRadioSignal interaction class: %1"},
        {&F::m_databaseIndexRadioSignalInteractionHandle,
         "Successfully subscribed to DatabaseIndexRadioSignal interaction class",
         "Failed to subscribe to DatabaseIndexRadioSignal interaction class: %1"},
        {&F::m_applicationSpecificRadioSignalInteractionHandle,
         "Successfully subscribed to ApplicationSpecificRadioSignal interaction class",
         "Failed to subscribe to ApplicationSpecificRadioSignal interaction class: %1"},
        {&F::m_dataInteractionHandle, "Successfully subscribed to Data interaction class",
         "Failed to subscribe to Data interaction class: %1"},
        {&F::m_zexSoundInteractionHandle, "Successfully subscribed to ZEX_Sound interaction class (2026 only)",
         "Failed to subscribe to ZEX_Sound interaction class: %1"},
    };

    const bool is2026 = isFomVersion2026(m_fomVersion);
    for (const InteractionSubscription& subscription : subscriptions) {
        // Same pointer test as the parameter loop, so the ZEX_Sound line ending "(2026 only)"
        // appears only when the version matched.
        if (subscription.interactionClass == &F::m_zexSoundInteractionHandle && !is2026)
            continue;
        try {
            // The second argument, true, requests an active subscription under the IEEE 1516e API.
            m_rtiAmbassador->subscribeInteractionClass(this->*subscription.interactionClass, true);
            // Reached only when the RTI call returned, so the collection records only classes the
            // RTI actually accepted.
            m_subscribedInteractionClasses.insert(this->*subscription.interactionClass);
            emit debugMessage(subscription.successLine);
        } catch (const rti1516e::Exception& e) {
            // QString(failureLine).arg replaces the %1 in the row's line with the exception text.
            emit debugMessage(QString(subscription.failureLine).arg(exceptionText(e)));
        }
    }
}
