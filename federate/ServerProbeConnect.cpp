/*
 * Makes one connection to the RTI server and disconnects it at once. The outcome is Answered, or
 * Refused when the RTI throws ConnectionFailed; any other RTI or standard exception becomes
 * Failed, carrying its text.
 */
#include "federate/ServerProbeProcess.h"

#include "federate/FederateText.h"

// OpenRTI's RTIambassador.h needs <memory> and the full API before it.
#include <RTI/RTI1516.h>
#include <RTI/NullFederateAmbassador.h>
#include <RTI/RTIambassadorFactory.h>

#include <memory>

ServerProbeResult probeInThisProcess(const std::wstring& designator)
{
    try {
        // Declared first, so it outlives the ambassador that holds it.
        rti1516e::NullFederateAmbassador callbacks;
        rti1516e::RTIambassadorFactory factory;
        auto created = factory.createRTIambassador();
        std::unique_ptr<rti1516e::RTIambassador> rti(created.release());
        if (!rti)
            return {ServerProbeResult::Failed, "the RTI ambassador factory returned none"};
        rti->connect(callbacks, rti1516e::HLA_EVOKED, designator);
        rti->disconnect();
        return {ServerProbeResult::Answered, QString()};
    } catch (const rti1516e::ConnectionFailed& e) {
        // ConnectionFailed is caught before the general rti1516e::Exception, so a refusal is not
        // reported as a failure.
        return {ServerProbeResult::Refused, exceptionText(e)};
    } catch (const rti1516e::Exception& e) {
        return {ServerProbeResult::Failed, exceptionText(e)};
    } catch (const std::exception& e) {
        return {ServerProbeResult::Failed, QString::fromUtf8(e.what())};
    }
}
