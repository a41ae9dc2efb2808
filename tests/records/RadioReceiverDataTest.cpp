/*
 * Checks RadioReceiverData's names and field formatters, first on a default record and then with
 * its fields set.
 */
#include "records/RadioReceiverData.h"

#include <gtest/gtest.h>

TEST(RadioReceiverDataTest, NamesAreNotDerivedFromTheKind)
{
    RadioReceiverData receiver;
    // An attribute index with no name gives "Unknown", and the type name is only the stored
    // className, which stays empty until set.
    EXPECT_EQ(receiver.attributeName(5), "Unknown");
    EXPECT_EQ(receiver.objectTypeName(), "") << "no default before discovery stores a class name";
    receiver.className = "RadioReceiver";
    EXPECT_EQ(receiver.objectTypeName(), "RadioReceiver");
}

TEST(RadioReceiverDataTest, FormattersOfTheFields)
{
    RadioReceiverData receiver;
    // Defaults show placeholders, including "Not Attached" for no host and "Off" for the status.
    // Once set, power prints with two decimals and dBm, and a status of 3 falls outside the name
    // table.
    EXPECT_EQ(receiver.formatEntityIdentifier(), "Not Available");
    EXPECT_EQ(receiver.formatHostObjectIdentifier(), "Not Attached");
    EXPECT_EQ(receiver.formatRelativePosition(), "Not Available");
    EXPECT_EQ(receiver.formatReceivedPower(), "Not Available");
    EXPECT_EQ(receiver.formatReceiverOperationalStatus(), "Off");

    receiver.entityIdentifier = {0, 0, 9};
    receiver.hostObjectIdentifier = "Tank_1";
    receiver.relativePosition[1] = 1.5f;
    receiver.radioIndex = 2;
    receiver.receivedPower = -87.25f;
    receiver.receiverOperationalStatus = 3;
    EXPECT_EQ(receiver.formatEntityIdentifier(), "0.0.9");
    EXPECT_EQ(receiver.formatHostObjectIdentifier(), "Tank_1");
    EXPECT_EQ(receiver.formatRelativePosition(), "(0.000000, 1.500000, 0.000000)");
    EXPECT_EQ(receiver.formatRadioIndex(), "2");
    EXPECT_EQ(receiver.formatReceivedPower(), "-87.25 dBm");
    EXPECT_EQ(receiver.formatReceiverOperationalStatus(), "Unknown (3)");
}
