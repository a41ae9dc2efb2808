// Connection, federation management, callback delivery and the seam hook of the embedded RTI ambassador.
#include "EmbeddedRtiAmbassador.h"

#include "Callbacks.h"
#include "HandleAccess.h"

#include "RTI/Exception.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <exception>

namespace rti1516e {
namespace embedded {

namespace {

// Joins the items in brackets with commas and no spaces: {"a", "b"} gives "[a,b]", and an empty
// vector gives "[]".
std::wstring listText(std::vector<std::wstring> const& items) {
    std::wstring text = L"[";
    for (size_t i = 0; i < items.size(); ++i) text += (i ? L"," : L"") + items[i];
    return text + L"]";
}

std::wstring quoted(std::wstring const& text) {
    return L"\"" + text + L"\"";
}

// Written as !(value > 0) so NaN, whose comparisons are all false, also maps to zero. Example:
// 0.25 gives 250 ms, while 1e9 is cut to 86400 seconds before conversion.
std::chrono::steady_clock::duration seconds(double value) {
    // Negative, NaN and absurdly long waits are clamped: a day is longer than any evoke a federate means.
    if (!(value > 0)) return std::chrono::steady_clock::duration::zero();
    value = std::min(value, 86400.0);
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(value));
}

// Modules are read in the order given; a read that throws propagates, and no partial list is
// returned.
std::vector<FomModule> readModules(std::vector<std::wstring> const& designators) {
    std::vector<FomModule> modules;
    for (std::wstring const& designator : designators) modules.push_back(readFomModule(designator));
    return modules;
}

}  // namespace

// The connection's address goes into the registry-wide set under the mutex, so it is listed there
// for as long as this object lives.
EmbeddedRtiAmbassador::EmbeddedRtiAmbassador() {
    Lock lock(registry().mutex);
    registry().connections.insert(&m_connection);
}

// Resigns with the federation's automatic directive; if that throws an RTI Exception, resigns
// again unconditionally divesting, so the member is removed before the connection leaves the
// registry.
EmbeddedRtiAmbassador::~EmbeddedRtiAmbassador() {
    Lock lock(registry().mutex);
    if (m_connection.member) {
        try {
            resignMember(m_connection, federation().automaticResignDirective);
        } catch (Exception const&) {
            resignMember(m_connection, UNCONDITIONALLY_DIVEST_ATTRIBUTES);
        }
    }
    registry().connections.erase(&m_connection);
}

// Runs with the registry mutex already held by the caller. The log entry names the federate, or is
// empty before joining, and the argument lambda runs only when logging is on.
void EmbeddedRtiAmbassador::enterWith(wchar_t const* operation,
                                      std::function<std::vector<std::wstring>()> const& arguments) const {
    Registry& r = registry();
    std::wstring const federate = m_connection.member ? m_connection.member->name : std::wstring();
    if (r.logEnabled) r.log.push_back({federate, operation, arguments()});
    for (auto it = r.failures.begin(); it != r.failures.end(); ++it) {
        // An injected failure with an empty federate matches every federate; the first entry that
        // matches is the one that fires.
        if (it->operation != operation || (!it->federate.empty() && it->federate != federate)) continue;
        // The thrower is copied out because erasing the entry below destroys the original.
        std::function<void()> const thrower = it->thrower;
        // A positive count is spent one call at a time and the entry is erased when it reaches
        // zero; a count of zero or less never expires. Example: remaining 2 fires twice, erased on
        // the second call.
        if (it->remaining > 0 && --it->remaining == 0) r.failures.erase(it);
        // Refreshes the seamsActive flag after the failure list may have shrunk, so enter can skip
        // enterWith once nothing is left to do.
        r.updateSeamsActive();
        thrower();
        break;
    }
}

// The seam runs inside the inner scope and may throw its injected failure first; the internal
// error is thrown after the lock is released.
void EmbeddedRtiAmbassador::unsupported(wchar_t const* operation) {
    {
        Lock lock(registry().mutex);
        enter(operation);
    }
    throw RTIinternalError(std::wstring(operation) + L" is not supported by the embedded RTI");
}

void EmbeddedRtiAmbassador::requireConnected() const {
    if (!m_connection.connected) throw NotConnected(L"Not connected to the RTI");
}

// Being joined implies being connected, so the connection check comes first and its exception
// wins.
void EmbeddedRtiAmbassador::requireJoined() const {
    requireConnected();
    if (!m_connection.member) throw FederateNotExecutionMember(L"Not joined to a federation execution");
}

// Federation management

void EmbeddedRtiAmbassador::connect(FederateAmbassador& federateAmbassador, CallbackModel theCallbackModel,
                                    std::wstring const& localSettingsDesignator) {
    // Checks run in order: already connected, connections refused, then callback model; only
    // HLA_EVOKED is accepted, and the settings designator is only logged.
    Lock lock(registry().mutex);
    enter(L"connect", [&] {
        return std::vector<std::wstring>{theCallbackModel == HLA_EVOKED ? L"HLA_EVOKED" : L"HLA_IMMEDIATE",
                                         localSettingsDesignator};
    });
    if (m_connection.connected) throw AlreadyConnected(L"This RTI ambassador is already connected");
    if (registry().refuseConnections) throw ConnectionFailed(L"Connection refused");
    if (theCallbackModel != HLA_EVOKED)
        throw UnsupportedCallbackModel(L"The embedded RTI delivers callbacks only when evoked (HLA_EVOKED)");
    m_connection.connected = true;
    m_connection.ambassador = &federateAmbassador;
    m_connection.callbacksEnabled = true;
    // Callbacks queued before this connection are dropped so they are not delivered to the new
    // ambassador.
    m_connection.queue.clear();
}

void EmbeddedRtiAmbassador::disconnect() {
    Lock lock(registry().mutex);
    enter(L"disconnect");
    // Resignation must come first; disconnecting also discards any callbacks still queued.
    if (m_connection.member)
        throw FederateIsExecutionMember(L"Resign from federation execution " + quoted(federation().name) +
                                        L" before disconnecting");
    m_connection.connected = false;
    m_connection.ambassador = nullptr;
    m_connection.queue.clear();
}

void EmbeddedRtiAmbassador::createFederationExecution(std::wstring const& federationExecutionName,
                                                      std::wstring const& fomModule,
                                                      std::wstring const& logicalTimeImplementationName) {
    {
        // The lock covers only the seam; createFederation takes the same mutex itself, which a
        // std::mutex cannot lock twice from one thread.
        Lock lock(registry().mutex);
        enter(L"createFederationExecution", [&] {
            return std::vector<std::wstring>{federationExecutionName, listText({fomModule}),
                                             logicalTimeImplementationName};
        });
    }
    createFederation(federationExecutionName, {fomModule}, logicalTimeImplementationName);
}

void EmbeddedRtiAmbassador::createFederationExecution(std::wstring const& federationExecutionName,
                                                      std::vector<std::wstring> const& fomModules,
                                                      std::wstring const& logicalTimeImplementationName) {
    {
        Lock lock(registry().mutex);
        enter(L"createFederationExecution", [&] {
            return std::vector<std::wstring>{federationExecutionName, listText(fomModules),
                                             logicalTimeImplementationName};
        });
    }
    createFederation(federationExecutionName, fomModules, logicalTimeImplementationName);
}

void EmbeddedRtiAmbassador::createFederation(std::wstring const& name, std::vector<std::wstring> const& modules,
                                             std::wstring const& timeImplementation) {
    auto const alreadyExists = [&] {
        return FederationExecutionAlreadyExists(L"Federation execution " + quoted(name) + L" already exists");
    };
    {
        Lock lock(registry().mutex);
        requireConnected();
        // Early check so a duplicate name fails before any module is read; it is repeated at the
        // end because another thread may create the same name while the lock is released.
        if (registry().federations.count(name) != 0) throw alreadyExists();
    }

    // Modules are read outside the lock: other federates keep running while files are parsed.
    auto created = std::make_shared<Federation>();
    created->name = name;
    created->timeFactory = LogicalTimeFactoryFactory::makeLogicalTimeFactory(timeImplementation);
    // An unknown implementation name yields no factory and fails here, before any module is read.
    if (!created->timeFactory)
        throw CouldNotCreateLogicalTimeFactory(L"Unknown logical time implementation " + quoted(timeImplementation));
    created->timeImplementation = created->timeFactory->getName();
    // Modules merge in the given order into the new federation's FOM, which no other thread can
    // see yet.
    for (FomModule const& module : readModules(modules)) created->fom.merge(module);

    Lock lock(registry().mutex);
    requireConnected();
    if (registry().federations.count(name) != 0) throw alreadyExists();
    registry().federations[name] = std::move(created);
}

void EmbeddedRtiAmbassador::destroyFederationExecution(std::wstring const& federationExecutionName) {
    Lock lock(registry().mutex);
    enter(L"destroyFederationExecution", [&] { return std::vector<std::wstring>{federationExecutionName}; });
    requireConnected();
    auto found = registry().federations.find(federationExecutionName);
    if (found == registry().federations.end())
        throw FederationExecutionDoesNotExist(L"No federation execution named " + quoted(federationExecutionName));
    // Destruction needs the federation to exist and have no joined members; the count of
    // still-joined federates is put in the message.
    if (!found->second->members.empty())
        throw FederatesCurrentlyJoined(std::to_wstring(found->second->members.size()) +
                                       L" federate(s) still joined to " + quoted(federationExecutionName));
    registry().federations.erase(found);
}

void EmbeddedRtiAmbassador::listFederationExecutions() {
    Lock lock(registry().mutex);
    enter(L"listFederationExecutions");
    requireConnected();
    FederationExecutionInformationVector list;
    for (auto const& entry : registry().federations) list.emplace_back(entry.first, entry.second->timeImplementation);
    // The list is delivered as a queued callback, not returned; the notify wakes an evoke of this
    // connection that is waiting.
    m_connection.queue.push_back(std::make_unique<ReportFederationExecutionsCallback>(std::move(list)));
    m_connection.wakeUp.notify_all();
}

FederateHandle EmbeddedRtiAmbassador::joinFederationExecution(std::wstring const& federateType,
                                                              std::wstring const& federationExecutionName,
                                                              std::vector<std::wstring> const& additionalFomModules) {
    {
        Lock lock(registry().mutex);
        enter(L"joinFederationExecution", [&] {
            return std::vector<std::wstring>{L"", federateType, federationExecutionName,
                                             listText(additionalFomModules)};
        });
    }
    return join(L"", federateType, federationExecutionName, additionalFomModules);
}

FederateHandle EmbeddedRtiAmbassador::joinFederationExecution(std::wstring const& federateName,
                                                              std::wstring const& federateType,
                                                              std::wstring const& federationExecutionName,
                                                              std::vector<std::wstring> const& additionalFomModules) {
    {
        Lock lock(registry().mutex);
        enter(L"joinFederationExecution", [&] {
            return std::vector<std::wstring>{federateName, federateType, federationExecutionName,
                                             listText(additionalFomModules)};
        });
    }
    return join(federateName, federateType, federationExecutionName, additionalFomModules);
}

// check() runs under the lock twice, before and after the modules are read unlocked, because
// another thread may join with the same name, destroy the federation or join this connection
// meanwhile.
FederateHandle EmbeddedRtiAmbassador::join(std::wstring const& federateName, std::wstring const& federateType,
                                           std::wstring const& federationName,
                                           std::vector<std::wstring> const& additionalModules) {
    // Checked before and again after the modules are read outside the lock.
    auto const check = [&]() -> std::shared_ptr<Federation> {
        requireConnected();
        if (m_connection.member)
            throw FederateAlreadyExecutionMember(L"Already joined to federation execution " +
                                                 quoted(federation().name));
        auto found = registry().federations.find(federationName);
        if (found == registry().federations.end())
            throw FederationExecutionDoesNotExist(L"No federation execution named " + quoted(federationName));
        if (!federateName.empty())
            for (auto const& entry : found->second->members)
                if (entry.second->name == federateName)
                    throw FederateNameAlreadyInUse(L"A federate named " + quoted(federateName) +
                                                   L" is already joined to " + quoted(federationName));
        return found->second;
    };
    {
        Lock lock(registry().mutex);
        check();
    }
    std::vector<FomModule> const modules = readModules(additionalModules);

    Lock lock(registry().mutex);
    std::shared_ptr<Federation> joined = check();
    if (!modules.empty()) {
        // Additional modules merge into a copy that replaces the FOM only when every merge
        // returns, so a merge that throws leaves the federation's FOM unchanged.
        Fom merged = joined->fom;
        for (FomModule const& module : modules) merged.merge(module);
        joined->fom = std::move(merged);
    }
    auto member = std::make_shared<Member>();
    // Federate handles come from one registry-wide counter, pre-incremented, so each join takes
    // the next value across all federations.
    member->handle = ++registry().lastFederate;
    // An unnamed federate is named from its handle: handle 3 becomes "HLAfederate_3".
    member->name = federateName.empty() ? L"HLAfederate_" + std::to_wstring(member->handle) : federateName;
    member->type = federateType;
    member->connection = &m_connection;
    joined->members[member->handle] = member;
    m_connection.federation = joined;
    m_connection.member = member;
    return makeHandle<FederateHandle>(member->handle);
}

void EmbeddedRtiAmbassador::resignFederationExecution(ResignAction resignAction) {
    Lock lock(registry().mutex);
    enter(L"resignFederationExecution", [&] { return std::vector<std::wstring>{std::to_wstring(resignAction)}; });
    requireJoined();
    // Valid actions are the enumerators from UNCONDITIONALLY_DIVEST_ATTRIBUTES to NO_ACTION; any
    // value outside that range is rejected before resigning.
    if (resignAction < UNCONDITIONALLY_DIVEST_ATTRIBUTES || resignAction > NO_ACTION)
        throw InvalidResignAction(L"Unknown resign action " + std::to_wstring(resignAction));
    resignMember(m_connection, resignAction);
}

// Callback delivery

bool EmbeddedRtiAmbassador::evokeCallback(double approximateMinimumTimeInSeconds) {
    // The minimum is passed as the maximum too; with single set only one callback is delivered
    // anyway.
    return evoke(approximateMinimumTimeInSeconds, approximateMinimumTimeInSeconds, true);
}

bool EmbeddedRtiAmbassador::evokeMultipleCallbacks(double approximateMinimumTimeInSeconds,
                                                   double approximateMaximumTimeInSeconds) {
    return evoke(approximateMinimumTimeInSeconds, approximateMaximumTimeInSeconds, false);
}

bool EmbeddedRtiAmbassador::evoke(double minimumSeconds, double maximumSeconds, bool single) {
    using Clock = std::chrono::steady_clock;
    Lock lock(registry().mutex);
    enter(single ? L"evokeCallback" : L"evokeMultipleCallbacks", [&] {
        return std::vector<std::wstring>{std::to_wstring(minimumSeconds), std::to_wstring(maximumSeconds)};
    });
    // A lost connection still delivers the connectionLost callback queued for it.
    if (!m_connection.connected && m_connection.queue.empty()) throw NotConnected(L"Not connected to the RTI");
    // Evoking is not reentrant: a call from inside a callback on the evoking thread and a call
    // from a second thread both throw, with different exceptions.
    if (m_connection.evoking) {
        if (m_connection.evokingThread == std::this_thread::get_id())
            throw CallNotAllowedFromWithinCallback(L"Callbacks cannot be evoked from within a callback");
        throw RTIinternalError(L"Another thread is already evoking callbacks of this federate");
    }

    Clock::time_point const start = Clock::now();
    Clock::time_point const minimumDeadline = start + seconds(minimumSeconds);
    // The maximum never ends before the minimum. Example: min 0.1 s with max 0.05 s gives both
    // deadlines at start + 0.1 s.
    Clock::time_point const maximumDeadline = std::max(minimumDeadline, start + seconds(maximumSeconds));

    m_connection.evoking = true;
    m_connection.evokingThread = std::this_thread::get_id();
    // The guard relocks the mutex when an exception leaves while a callback runs unlocked, then
    // clears the evoking flag so the next evoke can run.
    struct EvokingGuard {
        Lock& lock;
        Connection& connection;
        ~EvokingGuard() {
            if (!lock.owns_lock()) lock.lock();
            connection.evoking = false;
        }
    } guard{lock, m_connection};

    bool delivered = false;
    for (;;) {
        // A callback is delivered only while callbacks are enabled, the queue is non-empty and an
        // ambassador is set; otherwise the loop waits.
        if (m_connection.callbacksEnabled && !m_connection.queue.empty() && m_connection.ambassador != nullptr) {
            // The first callback always goes; later ones only while the maximum time lasts.
            if (delivered && (single || Clock::now() >= maximumDeadline)) break;
            std::unique_ptr<Callback> callback = std::move(m_connection.queue.front());
            m_connection.queue.pop_front();
            FederateAmbassador& ambassador = *m_connection.ambassador;
            // Released during delivery so the callback can call back into this ambassador, which
            // takes the same mutex, and other federates keep running.
            lock.unlock();
            try {
                callback->deliver(ambassador);
            } catch (Exception const&) {
                throw;
            } catch (std::exception const& e) {
                throw FederateInternalError(std::wstring(callback->name()) + L" callback failed: " +
                                            QString::fromUtf8(e.what()).toStdWString());
            } catch (...) {
                throw FederateInternalError(std::wstring(callback->name()) + L" callback failed");
            }
            // The callback is destroyed before relocking, so its destructor runs outside the
            // mutex.
            callback.reset();
            lock.lock();
            delivered = true;
            continue;
        }
        // With an empty queue, the loop ends once a single callback has gone or the minimum has
        // passed; otherwise it waits for a notify until the minimum deadline. Example:
        // evokeMultipleCallbacks(0, 1) with three queued delivers all three if they finish within
        // 1 s, then returns without waiting.
        if ((single && delivered) || Clock::now() >= minimumDeadline) break;
        m_connection.wakeUp.wait_until(lock, minimumDeadline);
    }
    // True when callbacks remain queued for a later evoke.
    return !m_connection.queue.empty();
}

void EmbeddedRtiAmbassador::enableCallbacks() {
    Lock lock(registry().mutex);
    enter(L"enableCallbacks");
    m_connection.callbacksEnabled = true;
    // A waiting evoke is woken because callbacks it held back may now be delivered; disabling
    // needs no notify.
    m_connection.wakeUp.notify_all();
}

void EmbeddedRtiAmbassador::disableCallbacks() {
    Lock lock(registry().mutex);
    enter(L"disableCallbacks");
    m_connection.callbacksEnabled = false;
}

std::unique_ptr<LogicalTimeFactory> EmbeddedRtiAmbassador::getTimeFactory() const {
    Lock lock(registry().mutex);
    enter(L"getTimeFactory");
    requireJoined();
    // Each call builds a new factory from the implementation name recorded when the federation was
    // created.
    return LogicalTimeFactoryFactory::makeLogicalTimeFactory(federation().timeImplementation);
}

// Handle decoding: the inverse of the handles' encode().

namespace {

template <class H>
H decodeHandle(VariableLengthData const& encodedValue, wchar_t const* kind) {
    // Only exactly 8 bytes with non-null data are accepted; any other size throws CouldNotDecode
    // with the size received.
    if (encodedValue.size() != 8 || encodedValue.data() == nullptr)
        throw CouldNotDecode(std::wstring(L"An encoded ") + kind + L" handle is 8 bytes, got " +
                             std::to_wstring(encodedValue.size()));
    auto const* bytes = static_cast<unsigned char const*>(encodedValue.data());
    std::uint64_t value = 0;
    // Bytes are read big-endian, the first byte most significant: six zero bytes followed by 0x01
    // 0x02 decode to 258.
    for (int i = 0; i < 8; ++i) value = (value << 8) | bytes[i];
    return makeHandle<H>(value);
}

}  // namespace

// Each decode method logs under the lock and then decodes after releasing it.
#define EMBEDDED_RTI_DECODE(HandleKind, kindText)                                                        \
    HandleKind EmbeddedRtiAmbassador::decode##HandleKind(VariableLengthData const& encodedValue) const { \
        {                                                                                                \
            Lock lock(registry().mutex);                                                                 \
            enter(L"decode" #HandleKind);                                                                \
        }                                                                                                \
        return decodeHandle<HandleKind>(encodedValue, kindText);                                         \
    }

EMBEDDED_RTI_DECODE(FederateHandle, L"federate")
EMBEDDED_RTI_DECODE(ObjectClassHandle, L"object class")
EMBEDDED_RTI_DECODE(InteractionClassHandle, L"interaction class")
EMBEDDED_RTI_DECODE(ObjectInstanceHandle, L"object instance")
EMBEDDED_RTI_DECODE(AttributeHandle, L"attribute")
EMBEDDED_RTI_DECODE(ParameterHandle, L"parameter")
EMBEDDED_RTI_DECODE(DimensionHandle, L"dimension")
EMBEDDED_RTI_DECODE(MessageRetractionHandle, L"message retraction")
EMBEDDED_RTI_DECODE(RegionHandle, L"region")

#undef EMBEDDED_RTI_DECODE

}  // namespace embedded
}  // namespace rti1516e
