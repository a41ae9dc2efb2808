// A Warfield signal through real traffic: an ApplicationSpecificRadioSignal of user protocol 11050 arrives with
// its payload decoded into the record's summary and shown in its details text.
#include "ProcessingTestSupport.h"
#include "WfdPayloads.h"

#include "interactions/RadioSignalData.h"
#include "interactions/WfdMessages.h"

#include <gmock/gmock.h>

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Joins the monitor, sends one ApplicationSpecificRadioSignal through the publisher, and returns
// the record the monitor emitted for it.
class WarfieldSignalReceipt : public processingtest::ProcessingTest
{
protected:
    std::shared_ptr<ApplicationSpecificRadioSignalData> sendSignal(const WfdBytes& signalData)
    {
        join();
        // Stays null if no signal is emitted before deliver returns; both tests stop on that with
        // ASSERT_TRUE.
        std::shared_ptr<ApplicationSpecificRadioSignalData> received;
        // Captures received by reference, so a record emitted while deliver runs ends up in this
        // local.
        QObject::connect(m_monitor.get(), &HlaFederate::applicationSpecificRadioSignalReceived, m_monitor.get(),
                         [&received](std::shared_ptr<ApplicationSpecificRadioSignalData> record) {
                             received = record;
                         });
        // UserProtocolID 11050 is what the details text names "Warfield Signal (11050)". The
        // HostRadioIndex raw text comes back there as "Host Radio: Radio-3".
        m_publisher->send(L"RadioSignal.ApplicationSpecificRadioSignal",
                          {{L"HostRadioIndex", WireWriter().rawText("Radio-3").data()},
                           {L"UserProtocolID", WireWriter().uint32BE(11050).data()},
                           {L"SignalData", WireWriter::toData(signalData)}});
        deliver();
        return received;
    }
};

// The expected summary is rebuilt from the same bytes with decodeWfdSignalData and
// formatWfdSignalData, so it follows the formatter rather than a fixed text. The details text must
// end with the fixed fields, a blank line and then that summary.
TEST_F(WarfieldSignalReceipt, PayloadIsDecodedIntoTheSummaryWithoutAHexDump)
{
    WfdSignalPayload payload;
    payload.messageType = 3;
    payload.messageData = WfdSetRequestPayload().bytes();
    const WfdBytes bytes = payload.bytes();

    const auto record = sendSignal(bytes);
    ASSERT_TRUE(record);
    WfdSignalData signal;
    ASSERT_TRUE(decodeWfdSignalData(bytes, signal));
    EXPECT_EQ(record->decodedSummary, "User Protocol ID: Warfield Signal\n"
                                      "Signal Data Length: " + std::to_string(bytes.size()) + " bytes\n"
                                      "\nWarfield Signal Detected!\n"
                                      "\nWarfield Signal Details:\n" + formatWfdSignalData(signal));
    EXPECT_THAT(record->decodedSummary, HasSubstr("\nWFD Set Request Message:\n"));
    EXPECT_THAT(record->toDetailedString(),
                EndsWith("Host Radio: Radio-3\n"
                         "Data Rate: 0 bps\n"
                         "Signal Data Length: 0 bits\n"
                         "Signal Data Size: " + std::to_string(bytes.size()) + " bytes\n"
                         "TDL Type: Other (0)\n"
                         "TDL Message Count: 0\n"
                         "User Protocol: Warfield Signal (11050)\n"
                         "\n" + record->decodedSummary));
}

TEST_F(WarfieldSignalReceipt, ShortPayloadKeepsTheParsingFailedFormAndTheDump)
{
    // Sixty-one bytes of 0x0a cannot be decoded as a signal. The summary must keep the
    // parsing-failed line and a hex dump that starts "0A 0A", and must have no details section.
    const auto record = sendSignal(WfdBytes(61, 0x0a));
    ASSERT_TRUE(record);
    EXPECT_THAT(record->decodedSummary, HasSubstr("\nWarfield Signal (parsing failed)\nSignal Data (hex): 0A 0A "));
    EXPECT_THAT(record->decodedSummary, Not(HasSubstr("Warfield Signal Details")));
}

}  // namespace
