// Handles, exceptions and the HLAfloat64Time logical time of the API surface.
#include "RtiTestSupport.h"

#include "RTI/time/HLAfloat64Interval.h"
#include "RTI/time/HLAfloat64TimeFactory.h"

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>

namespace rtitest {
namespace {

// So tests catch rti1516e::Exception; a handler for std::exception would not see RTI exceptions.
static_assert(!std::is_base_of<std::exception, Exception>::value, "rti1516e::Exception is not a std::exception");
// Only concrete subclasses such as NameNotFound can be thrown.
static_assert(std::is_abstract<Exception>::value, "rti1516e::Exception is only a base");

// Conversions a program written for any conforming RTI may rely on, and one it must not: with a default
// constructor here, code using it would compile against this RTI only.
static_assert(std::is_convertible<std::wstring, NameNotFound>::value, "an exception converts from its text");
static_assert(std::is_base_of<Exception, InternalError>::value, "the time factories' InternalError exists");
// Each supplemental info type is built implicitly from its one member, so a handle can be passed
// where the struct is expected.
static_assert(std::is_convertible<FederateHandle, SupplementalReflectInfo>::value &&
                  std::is_convertible<RegionHandleSet, SupplementalReceiveInfo>::value &&
                  std::is_convertible<FederateHandle, SupplementalRemoveInfo>::value,
              "supplemental information converts from its producer or its regions");
static_assert(!std::is_default_constructible<FederationExecutionInformation>::value,
              "federation execution information is made only from its two names");
// Implicit in both directions, which the test that reads an HLAfloat64Time into a double relies
// on.
static_assert(std::is_convertible<double, HLAfloat64Time>::value &&
                  std::is_convertible<HLAfloat64Time, double>::value &&
                  std::is_convertible<double, HLAfloat64Interval>::value &&
                  std::is_convertible<HLAfloat64Interval, double>::value,
              "float64 times and intervals convert to and from double");

// A fixture only to get a joined federate with the test FOM.
class HandlesTest : public RtiTest {};

TEST_F(HandlesTest, DefaultHandleIsInvalidAndEveryRtiHandleIsValidOrderedAndReadable) {
    EXPECT_FALSE(ObjectInstanceHandle().isValid());
    // Two default handles compare equal, so invalid handles of one type are interchangeable.
    EXPECT_EQ(ObjectClassHandle(), ObjectClassHandle());
    // The invalid text is fixed; valid handles print their kind and hash instead.
    EXPECT_EQ(AttributeHandle().toString(), L"Attribute_invalid");

    auto federate = joined(L"Monitor");
    ObjectClassHandle base = federate->objectClass(L"BaseEntity");
    ObjectClassHandle platform = federate->objectClass(L"BaseEntity.PhysicalEntity.Platform");
    ASSERT_TRUE(base.isValid());
    EXPECT_NE(base, platform);
    // Two distinct handles are ordered one way or the other, which std::map below needs.
    EXPECT_TRUE(base < platform || platform < base);
    // For example, a handle whose hash is 7 prints as ObjectClass_7.
    EXPECT_EQ(base.toString(), L"ObjectClass_" + std::to_wstring(base.hash()));
    std::wostringstream printed;
    // operator<< writes the same text as toString().
    printed << platform;
    EXPECT_EQ(printed.str(), platform.toString());

    std::map<ObjectClassHandle, std::wstring> names{{base, L"base"}, {platform, L"platform"}};
    // The copy finds the original's entry, so a copy and its original are equivalent under the
    // map's ordering.
    ObjectClassHandle copy = platform;
    EXPECT_EQ(names[copy], L"platform");
}

TEST_F(HandlesTest, EncodedHandleDecodesToTheSameHandleAndShortDataIsRefused) {
    auto federate = joined(L"Monitor");
    AttributeHandle marking = federate->attribute(L"BaseEntity.PhysicalEntity", L"Marking");
    // The encoding is exactly encodedLength() bytes and decodes, through the RTI ambassador, to an
    // equal handle.
    VariableLengthData encoded = marking.encode();
    ASSERT_EQ(encoded.size(), marking.encodedLength());
    EXPECT_EQ(federate->rti->decodeAttributeHandle(encoded), marking);

    unsigned char tooSmall[4];
    // The four-byte buffer is shorter than the encoding, so encode refuses it.
    EXPECT_THROW(marking.encode(tooSmall, sizeof tooSmall), CouldNotEncode);
    // Three bytes are refused as a handle.
    EXPECT_THROW(federate->rti->decodeAttributeHandle(bytes("abc")), CouldNotDecode);
}

TEST(Exceptions, WhatReturnsTheWideTextAndCatchesAsTheBase) {
    try {
        // Thrown as the concrete type and caught through the abstract base.
        throw FederationExecutionAlreadyExists(L"Federation execution \"X\" already exists");
    } catch (Exception const& e) {
        EXPECT_EQ(e.what(), L"Federation execution \"X\" already exists");
        std::wostringstream printed;
        // Streaming an exception prints exactly what what() returns.
        printed << e;
        EXPECT_EQ(printed.str(), e.what());
    }
}

TEST(LogicalTime, Float64TimeEncodesBigEndianAndRefusesOtherImplementations) {
    HLAfloat64Time time(1.5);
    // The encoding is the eight bytes of the double, most significant byte first.
    VariableLengthData encoded = time.encode();
    // 1.5 is 0x3FF8000000000000.
    ASSERT_EQ(encoded.size(), 8u);
    EXPECT_EQ(text(encoded), std::string("\x3F\xF8\0\0\0\0\0\0", 8));
    HLAfloat64Time decoded;
    decoded.decode(encoded);
    // Decoding into a default time restores an equal value.
    EXPECT_EQ(decoded, time);
    // "short" is five bytes, not eight.
    EXPECT_THROW(decoded.decode(bytes("short")), CouldNotDecode);

    HLAfloat64Time later(1.5);
    // 1.5 plus an interval of 2.0 gives 3.5, which compares greater than the original.
    later += HLAfloat64Interval(2.0);
    EXPECT_GT(later, time);
    EXPECT_EQ(later.getTime(), 3.5);

    // An empty name yields the HLAfloat64Time factory; a request for HLAinteger64Time yields null.
    auto factory = LogicalTimeFactoryFactory::makeLogicalTimeFactory(L"");
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->getName(), L"HLAfloat64Time");
    // makeInitial() returns an owning pointer to a time that reports itself initial.
    EXPECT_TRUE(factory->makeInitial()->isInitial());
    EXPECT_EQ(LogicalTimeFactoryFactory::makeLogicalTimeFactory(L"HLAinteger64Time"), nullptr);
}

// Decoding through the abstract factory, as a federate does with what getTimeFactory() returns. Each decoder
// takes exactly the 8 bytes of an encoded value.
TEST(LogicalTime, FactoryDecodesEncodedTimesAndIntervalsOfExactlyEightBytes) {
    std::unique_ptr<LogicalTimeFactory> factory = LogicalTimeFactoryFactory::makeLogicalTimeFactory(L"HLAfloat64Time");
    ASSERT_NE(factory, nullptr);
    HLAfloat64Time const time(12.25);
    HLAfloat64Interval const interval(-0.5);
    // The well-formed inputs, each eight bytes long.
    std::string const encodedTime = text(time.encode());
    std::string const encodedInterval = text(interval.encode());

    struct Case {
        char const* shows;
        std::string input;
        bool isInterval;
        bool fromBuffer;
    };
    // The cases vary the length and the entry point; the malformed inputs are 7, 9 and 0 bytes
    // long.
    Case const cases[] = {
        {"a time from variable length data", encodedTime, false, false},
        {"a time from a buffer", encodedTime, false, true},
        {"an interval from variable length data", encodedInterval, true, false},
        {"an interval from a buffer", encodedInterval, true, true},
        {"a time cut short", encodedTime.substr(0, 7), false, true},
        {"a time with a byte too many", encodedTime + '\0', false, false},
        {"an interval cut short", encodedInterval.substr(0, 7), true, false},
        {"an empty interval", std::string(), true, true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.shows);
        // A local copy, so the buffer entry point gets a pointer that the lambda reads by
        // reference while the case is current.
        std::string buffer = c.input;
        // Only the length decides: 8 bytes must decode to the original value, and any other length
        // must throw CouldNotDecode, such as the 9-byte time with a trailing null.
        bool const wellFormed = c.input.size() == 8;
        if (c.isInterval) {
            auto decode = [&] {
                return c.fromBuffer ? factory->decodeLogicalTimeInterval(buffer.data(), buffer.size())
                                    : factory->decodeLogicalTimeInterval(bytes(buffer));
            };
            if (wellFormed)
                EXPECT_TRUE(*decode() == interval);
            else
                EXPECT_THROW(decode(), CouldNotDecode);
        } else {
            auto decode = [&] {
                return c.fromBuffer ? factory->decodeLogicalTime(buffer.data(), buffer.size())
                                    : factory->decodeLogicalTime(bytes(buffer));
            };
            if (wellFormed)
                EXPECT_TRUE(*decode() == time);
            else
                EXPECT_THROW(decode(), CouldNotDecode);
        }
    }
}

TEST(LogicalTime, Float64TimeAndIntervalAreMadeFromTheirAbstractBase) {
    auto factory = LogicalTimeFactoryFactory::makeLogicalTimeFactory(L"");
    ASSERT_NE(factory, nullptr);
    // makeFinal and makeEpsilon return abstract values; the float64 constructors below convert
    // them back.
    std::unique_ptr<LogicalTime> last = factory->makeFinal();
    std::unique_ptr<LogicalTimeInterval> epsilon = factory->makeEpsilon();

    // Constructing from the abstract base keeps the final and epsilon properties.
    HLAfloat64Time const copied(*last);
    HLAfloat64Interval const copiedInterval(*epsilon);
    EXPECT_TRUE(copied.isFinal());
    EXPECT_TRUE(copiedInterval.isEpsilon());
    // The implicit conversion to double gives back the stored value unchanged.
    double const seconds = HLAfloat64Time(2.5);
    EXPECT_EQ(seconds, 2.5);
}

// Written as a federate for any conforming RTI writes it: the override compiles only while the callback keeps
// that RTI's signature.
class RestoreStatusListener : public NullFederateAmbassador {
public:
    void federationRestoreStatusResponse(FederateRestoreStatusVector const& statuses) override { received = statuses; }
    FederateRestoreStatusVector received;
};

TEST_F(HandlesTest, RestoreStatusNamesEachFederateByItsHandlesBeforeAndAfterTheRestore) {
    auto before = joined(L"Before");
    auto after = joined(L"After");
    RestoreStatusListener listener;
    // Called through the base reference, so the call reaches the override by virtual dispatch, as
    // a call from the RTI would.
    FederateAmbassador& ambassador = listener;
    // The status is built directly; the two joined federates only supply distinct valid handles to
    // pass through.
    ambassador.federationRestoreStatusResponse(
        {FederateRestoreStatus(before->handle, after->handle, FEDERATE_RESTORING)});

    // The vector arrives intact: one entry holding both handles and the status.
    ASSERT_EQ(listener.received.size(), 1u);
    EXPECT_EQ(listener.received[0].preRestoreHandle, before->handle);
    EXPECT_EQ(listener.received[0].postRestoreHandle, after->handle);
    EXPECT_EQ(listener.received[0].status, FEDERATE_RESTORING);
}

}  // namespace
}  // namespace rtitest
