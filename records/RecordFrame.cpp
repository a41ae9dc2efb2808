/*
 * Stamps the update and removal times of record frames, and hands the rate bookkeeping of
 * ten-second and environment-layer frames to their rule classes. Each forwarder passes the frame's
 * own updateHistory, and for layers also lastUpdateTime and the two stored rate fields, so the
 * samples and rates live in the frame.
 */
#include "records/RecordFrame.h"

#include "records/Clock.h"

void StampedRecordFrame::touch()
{
    lastUpdateTime = Clock::nowTicks();
}

void StampedRecordFrame::markRemoved()
{
    removed = true;
    // removed is set first; removalTime then records when, and neither is cleared here.
    removalTime = Clock::nowTicks();
}

TenSecondWindowFrame::TenSecondWindowFrame()
    : StampedRecordFrame(Clock::nowTicks())
{
}

void TenSecondWindowFrame::recordUpdate(std::uint64_t bytes)
{
    TenSecondWindowRule::recordUpdate(updateHistory, bytes);
}

void TenSecondWindowFrame::pruneUpdateHistory()
{
    TenSecondWindowRule::pruneUpdateHistory(updateHistory);
}

double TenSecondWindowFrame::bytesPerSecond() const
{
    return TenSecondWindowRule::bytesPerSecond(updateHistory);
}

double TenSecondWindowFrame::updatesPerSecond() const
{
    return TenSecondWindowRule::updatesPerSecond(updateHistory);
}

EnvironmentLayerFrame::EnvironmentLayerFrame()
{
    // One clock reading serves all three times, so a new layer shows the same creation, update and
    // removal instant until they change.
    lastUpdateTime = creationTime = removalTime = Clock::nowTicks();
}

void EnvironmentLayerFrame::recordUpdate(std::uint64_t bytes)
{
    // The rule is handed lastUpdateTime and both stored rates by reference so it can overwrite
    // them.
    StoredRateRule::recordUpdate(updateHistory, lastUpdateTime, updatesPerSecondValue, bytesPerSecondValue, bytes);
}

void EnvironmentLayerFrame::pruneUpdateHistory()
{
    StoredRateRule::pruneUpdateHistory(updateHistory);
}
