// Handles, exceptions and the HLAfloat64Time logical time of the API surface.
#include "RtiTestSupport.h"

#include "RTI/time/HLAfloat64Interval.h"
#include "RTI/time/HLAfloat64TimeFactory.h"

#include <map>
#include <sstream>
#include <type_traits>

namespace rtitest {
namespace {

static_assert(!std::is_base_of<std::exception, Exception>::value, "rti1516e::Exception is not a std::exception");
static_assert(std::is_abstract<Exception>::value, "rti1516e::Exception is only a base");

class HandlesTest : public RtiTest {};

TEST_F(HandlesTest, DefaultHandleIsInvalidAndEveryRtiHandleIsValidOrderedAndReadable) {
    EXPECT_FALSE(ObjectInstanceHandle().isValid());
    EXPECT_EQ(ObjectClassHandle(), ObjectClassHandle());
    EXPECT_EQ(AttributeHandle().toString(), L"Attribute_invalid");

    auto federate = joined(L"Monitor");
    ObjectClassHandle base = federate->objectClass(L"BaseEntity");
    ObjectClassHandle platform = federate->objectClass(L"BaseEntity.PhysicalEntity.Platform");
    ASSERT_TRUE(base.isValid());
    EXPECT_NE(base, platform);
    EXPECT_TRUE(base < platform || platform < base);
    EXPECT_EQ(base.toString(), L"ObjectClass_" + std::to_wstring(base.hash()));
    std::wostringstream printed;
    printed << platform;
    EXPECT_EQ(printed.str(), platform.toString());

    std::map<ObjectClassHandle, std::wstring> names{{base, L"base"}, {platform, L"platform"}};
    ObjectClassHandle copy = platform;
    EXPECT_EQ(names[copy], L"platform");
}

TEST_F(HandlesTest, EncodedHandleDecodesToTheSameHandleAndShortDataIsRefused) {
    auto federate = joined(L"Monitor");
    AttributeHandle marking = federate->attribute(L"BaseEntity.PhysicalEntity", L"Marking");
    VariableLengthData encoded = marking.encode();
    ASSERT_EQ(encoded.size(), marking.encodedLength());
    EXPECT_EQ(federate->rti->decodeAttributeHandle(encoded), marking);

    unsigned char tooSmall[4];
    EXPECT_THROW(marking.encode(tooSmall, sizeof tooSmall), CouldNotEncode);
    EXPECT_THROW(federate->rti->decodeAttributeHandle(bytes("abc")), CouldNotDecode);
}

TEST(Exceptions, WhatReturnsTheWideTextAndCatchesAsTheBase) {
    try {
        throw FederationExecutionAlreadyExists(L"Federation execution \"X\" already exists");
    } catch (Exception const& e) {
        EXPECT_EQ(e.what(), L"Federation execution \"X\" already exists");
        std::wostringstream printed;
        printed << e;
        EXPECT_EQ(printed.str(), e.what());
    }
}

TEST(LogicalTime, Float64TimeEncodesBigEndianAndRefusesOtherImplementations) {
    HLAfloat64Time time(1.5);
    VariableLengthData encoded = time.encode();
    // 1.5 is 0x3FF8000000000000.
    ASSERT_EQ(encoded.size(), 8u);
    EXPECT_EQ(text(encoded), std::string("\x3F\xF8\0\0\0\0\0\0", 8));
    HLAfloat64Time decoded;
    decoded.decode(encoded);
    EXPECT_EQ(decoded, time);
    EXPECT_THROW(decoded.decode(bytes("short")), CouldNotDecode);

    HLAfloat64Time later(1.5);
    later += HLAfloat64Interval(2.0);
    EXPECT_GT(later, time);
    EXPECT_EQ(later.getTime(), 3.5);

    auto factory = LogicalTimeFactoryFactory::makeLogicalTimeFactory(L"");
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->getName(), L"HLAfloat64Time");
    EXPECT_TRUE(factory->makeInitial()->isInitial());
    EXPECT_EQ(LogicalTimeFactoryFactory::makeLogicalTimeFactory(L"HLAinteger64Time"), nullptr);
}

}  // namespace
}  // namespace rtitest
