#pragma once

#include "records/AttributeHistoryTracker.h"

#include "RTI/Handle.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class EnumerationMapping;

// The members every object record kind keeps about its instance, between the change history and the kind's
// own attributes. The instance handle is not among them: Mimic and radio records hold none (the federate's store
// keys them by it).
struct RecordFrame : public AttributeHistoryTracker
{
    std::string instanceName;
    std::string className;
    rti1516e::ObjectClassHandle classHandle;
    bool removed = false;
    std::int64_t lastUpdateTime = 0; // ticks
    std::int64_t removalTime = 0;
    // The update samples (updateHistory) are declared by each kind's frame: a vector, or EntityData's deque.

protected:
    RecordFrame() = default;
    explicit RecordFrame(std::int64_t startTime)
        : lastUpdateTime(startTime)
    {
    }
};

// A frame whose owner stamps the update and removal times through these two. Environment process and layer
// records have neither: the removal handler stamps them itself.
struct StampedRecordFrame : public RecordFrame
{
    void touch();
    void markRemoved();

protected:
    using RecordFrame::RecordFrame;
};

// The federate's enumeration mapping, for kinds whose texts name codes through it.
struct EnumerationMappingSlot
{
    const EnumerationMapping* enumerationMapping = nullptr; // the federate's; not owned

    void setEnumerationMapping(const EnumerationMapping* mapping) { enumerationMapping = mapping; }
};

// Ten-second window update rates (TenSecondWindowRule); lastUpdateTime starts at the construction time and is
// left to touch().
struct TenSecondWindowFrame : public StampedRecordFrame
{
    UpdateSamples updateHistory;

    void recordUpdate(std::uint64_t bytes);
    void pruneUpdateHistory();
    double bytesPerSecond() const;
    double updatesPerSecond() const;

protected:
    TenSecondWindowFrame();
};

// Sixty-second span update rates (SixtySecondSpanRule); lastUpdateTime is 0 until the first touch or update.
// The updates rate needs at least MinimumSamples samples.
template <std::size_t MinimumSamples>
struct SixtySecondSpanFrame : public StampedRecordFrame
{
    UpdateSamples updateHistory;

    void recordUpdate(std::uint64_t bytes) { SixtySecondSpanRule::recordUpdate(updateHistory, lastUpdateTime, bytes); }
    void pruneUpdateHistory() { SixtySecondSpanRule::pruneUpdateHistory(updateHistory); }
    // Both prune first.
    double bytesPerSecond() { return SixtySecondSpanRule::bytesPerSecond(updateHistory); }
    double updatesPerSecond() { return SixtySecondSpanRule::updatesPerSecond(updateHistory, MinimumSamples); }

protected:
    SixtySecondSpanFrame() = default;
};

// The environment layer kinds: their shared identification attributes and stored-rate update rates
// (StoredRateRule). lastUpdateTime, creationTime and removalTime all start at the construction time.
struct EnvironmentLayerFrame : public RecordFrame
{
    UpdateSamples updateHistory;

    // Sets lastUpdateTime, appends {now, bytes}, keeps the last 10 s and stores the two rates of that window.
    void recordUpdate(std::uint64_t bytes);
    // Drops samples older than 10 s; the stored rates stay.
    void pruneUpdateHistory();

    rti1516e::ObjectInstanceHandle instanceHandle;
    std::string typeName; // shown as the object type when set
    std::uint8_t uniqueId[16] = {};
    std::string name;
    std::uint8_t serviceId[16] = {};
    std::string serviceIdText;
    std::string geoReference;

    double updatesPerSecondValue = 0.0;
    double bytesPerSecondValue = 0.0;
    std::int64_t creationTime = 0;

protected:
    EnvironmentLayerFrame();
};
