#pragma once

#include "records/RadioTransmitterData.h"

// The record of one HLAobjectRoot.EmbeddedSystem.RadioReceiver instance. The federate's store keys it by
// instance handle; it holds none itself. Sixty-second span update rates.
struct RadioReceiverData : public AttributeHistoryTracker
{
    RadioReceiverData();
    ~RadioReceiverData() override;

    // "Unknown" for every index.
    std::string attributeName(std::size_t index) const override;
    // className as stored, also when empty.
    std::string objectTypeName() const override;

    std::string instanceName;
    std::string className;
    rti1516e::ObjectClassHandle classHandle;
    EntityIdentifier entityIdentifier;
    std::string hostObjectIdentifier; // instance name of the host object
    float relativePosition[3] = {0.0f, 0.0f, 0.0f}; // metres
    std::uint16_t radioIndex = 0;
    float receivedPower = 0.0f; // dBm
    std::string receivedTransmitterIdentifier; // instance name of the transmitter
    std::uint16_t receiverOperationalStatus = 0;
    std::int64_t lastUpdateTime = 0; // ticks; 0 until the first touch
    std::int64_t removalTime = 0;
    std::vector<UpdateSample> updateHistory;
    bool removed = false;

    void touch();
    void markRemoved();
    void recordUpdate(std::uint64_t bytes);
    void pruneUpdateHistory();
    // Both prune first.
    double bytesPerSecond();
    double updatesPerSecond();

    std::string formatEntityIdentifier() const;
    std::string formatHostObjectIdentifier() const;
    std::string formatRelativePosition() const;
    std::string formatRadioIndex() const;
    std::string formatReceivedPower() const;
    std::string formatReceiverOperationalStatus() const;
};
