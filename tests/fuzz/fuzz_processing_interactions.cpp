// Drives the federate's interaction receipt with whole parameter maps under the real handles of the eight
// subscribed interaction classes (embedded RTI), and builds the details text of every record that decodes.
// Beyond the sanitizers it checks that no decoder throws: the receipt's catch turns a throw into a log line.
//
// Input: one octet choosing the class, then parameters, each as one octet choosing the class's parameter (its
// order in the table below), a big-endian 24-bit length and that many octets (fewer at the end of the input).
// The seed corpus holds parameter sets that decode, one per class.
#include "FuzzFederate.h"

#include "federate/HlaEvolvedFederate.h"
#include "interactions/InteractionData.h"
#include "interactions/RadioSignalData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

struct InteractionClass
{
    rti1516e::InteractionClassHandle FuzzFederate::*handle;
    std::vector<const wchar_t*> parameters;
};

const InteractionClass kClasses[] = {
    {&FuzzFederate::m_weaponFireInteractionHandle,
     {L"EventIdentifier", L"FiringLocation", L"InitialVelocityVector", L"FiringObjectIdentifier",
      L"TargetObjectIdentifier", L"MunitionObjectIdentifier", L"FuseType", L"QuantityFired", L"RateOfFire",
      L"WarheadType", L"FireControlSolutionRange", L"FireMissionIndex", L"MunitionType"}},
    {&FuzzFederate::m_munitionDetonationInteractionHandle,
     {L"EventIdentifier", L"DetonationLocation", L"FinalVelocityVector", L"FiringObjectIdentifier",
      L"TargetObjectIdentifier", L"MunitionObjectIdentifier", L"FuseType", L"QuantityFired", L"RateOfFire",
      L"WarheadType", L"ArticulatedPartData", L"DetonationResultCode", L"MunitionType",
      L"RelativeDetonationLocation"}},
    {&FuzzFederate::m_encodedAudioRadioSignalInteractionHandle, {L"AudioData", L"HostRadioIndex"}},
    {&FuzzFederate::m_rawBinaryRadioSignalInteractionHandle,
     {L"HostRadioIndex", L"DataRate", L"SignalDataLength", L"SignalData", L"TacticalDataLinkType",
      L"TDLMessageCount"}},
    {&FuzzFederate::m_databaseIndexRadioSignalInteractionHandle,
     {L"HostRadioIndex", L"DatabaseIndex", L"Duration", L"StartOffset", L"TacticalDataLinkType",
      L"TDLMessageCount"}},
    {&FuzzFederate::m_applicationSpecificRadioSignalInteractionHandle,
     {L"HostRadioIndex", L"DataRate", L"SignalDataLength", L"SignalData", L"TacticalDataLinkType",
      L"TDLMessageCount", L"UserProtocolID"}},
    {&FuzzFederate::m_dataInteractionHandle,
     {L"OriginatingEntity", L"ReceivingEntity", L"RequestIdentifier", L"FixedDatums", L"VariableDatumSet"}},
    {&FuzzFederate::m_zexSoundInteractionHandle,
     {L"SourceObjectIdentifier", L"SoundType", L"RelativePosition", L"Location", L"DecibelLevel"}},
};
constexpr std::size_t kClassCount = sizeof kClasses / sizeof kClasses[0];

struct ClassHandles
{
    rti1516e::InteractionClassHandle interactionClass;
    std::vector<rti1516e::ParameterHandle> parameters;
};

// A name the FOM lacks keeps a default handle, which the federate matches to no parameter.
std::vector<ClassHandles> acquire(FuzzFederate& federate)
{
    std::vector<ClassHandles> all;
    for (const auto& c : kClasses) {
        ClassHandles handles;
        handles.interactionClass = federate.*c.handle;
        check(handles.interactionClass.isValid());
        for (const wchar_t* name : c.parameters) {
            rti1516e::ParameterHandle parameter;
            try {
                parameter = federate.rti().getParameterHandle(handles.interactionClass, name);
            } catch (const rti1516e::Exception&) {
            }
            handles.parameters.push_back(parameter);
        }
        all.push_back(handles);
    }
    return all;
}

template <typename Record>
void detailsOnReceipt(FuzzFederate& federate, void (HlaFederate::*signal)(std::shared_ptr<Record>))
{
    QObject::connect(&federate, signal, &federate, [](std::shared_ptr<Record> record) {
        check(record != nullptr);
        check(!record->toDetailedString().empty());
    });
}

FuzzFederate& prepared()
{
    FuzzFederate& federate = FuzzFederate::joined();
    detailsOnReceipt(federate, &HlaFederate::weaponFireReceived);
    detailsOnReceipt(federate, &HlaFederate::munitionDetonationReceived);
    detailsOnReceipt(federate, &HlaFederate::encodedAudioRadioSignalReceived);
    detailsOnReceipt(federate, &HlaFederate::rawBinaryRadioSignalReceived);
    detailsOnReceipt(federate, &HlaFederate::databaseIndexRadioSignalReceived);
    detailsOnReceipt(federate, &HlaFederate::applicationSpecificRadioSignalReceived);
    detailsOnReceipt(federate, &HlaFederate::dataInteractionReceived);
    detailsOnReceipt(federate, &HlaFederate::zexSoundReceived);
    QObject::connect(&federate, &HlaFederate::debugMessage, &federate, [](const QString& line) {
        if (line.startsWith(QLatin1String("Error processing interaction:"))) {
            std::fprintf(stderr, "%s\n", line.toUtf8().constData());
            std::abort();
        }
    });
    return federate;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzFederate& federate = prepared();
    static const std::vector<ClassHandles> classes = acquire(federate);
    if (size == 0)
        return 0;

    const ClassHandles& chosen = classes[data[0] % kClassCount];
    rti1516e::ParameterHandleValueMap values;
    std::size_t at = 1;
    while (at + 4 <= size) {
        const rti1516e::ParameterHandle& parameter = chosen.parameters[data[at] % chosen.parameters.size()];
        std::size_t length = std::size_t(data[at + 1]) << 16 | std::size_t(data[at + 2]) << 8 | data[at + 3];
        at += 4;
        if (length > size - at)
            length = size - at;
        values[parameter] = rti1516e::VariableLengthData(data + at, length);
        at += length;
    }
    federate.handleReceiveInteraction(chosen.interactionClass, values);
    return 0;
}
