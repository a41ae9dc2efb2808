// The name tables of interaction codes: for each function its first and last row, a row whose text is easy to
// get wrong, and the fallback of an unlisted code.
#include "interactions/InteractionNames.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <string>

namespace {

// One row of the table-driven test: a label, the name function under test, the code to pass it and
// the exact text it must return.
struct NameCase
{
    // The label that caseName turns into the test's name, so two labels that differ only in
    // punctuation or spaces would produce the same name.
    const char* shows;
    // Every table function is wrapped to take a uint32_t, so cases for functions with narrower
    // parameters share this one field type.
    std::function<std::string(std::uint32_t)> name;
    std::uint32_t code;
    std::string text;
};

// Builds a parameter name that gtest accepts by replacing each character that is not a letter or
// digit with an underscore; for example, "data link with slash" becomes "data_link_with_slash".
std::string caseName(const testing::TestParamInfo<NameCase>& info)
{
    std::string name;
    // The cast to unsigned char keeps std::isalnum defined for characters with the high bit set.
    for (const char* c = info.param.shows; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

using NameTableTest = testing::TestWithParam<NameCase>;

TEST_P(NameTableTest, GivesTheListedTextOrTheFallback)
{
    // Passes the case's code to its wrapped function and compares the whole returned text.
    EXPECT_EQ(GetParam().name(GetParam().code), GetParam().text);
}

const auto datum = [](std::uint32_t c) { return builtinDatumName(c); };
// The code is narrowed to uint8_t before the call, so 255 is the highest detonation result that
// reaches the function unchanged.
const auto result = [](std::uint32_t c) { return detonationResultName(static_cast<std::uint8_t>(c)); };
const auto encoding = [](std::uint32_t c) { return encodingTypeName(c); };
const auto fuse = [](std::uint32_t c) { return fuseTypeName(c); };
// Narrowed to uint16_t, so only data link codes up to 65535 reach the function unchanged.
const auto link = [](std::uint32_t c) { return tacticalDataLinkTypeName(static_cast<std::uint16_t>(c)); };
const auto protocol = [](std::uint32_t c) { return userProtocolName(c); };
const auto warhead = [](std::uint32_t c) { return warheadTypeName(c); };

// The datum cases trace its ranges. An unlisted code below 260000 falls back to "Datum <code>".
// From 260000 up, listed codes get their names, and any other code, even one beyond every table,
// falls back to "WFD Interface Message <code - 260000> (ID: <code>)". For example, 260214 gives
// 214, and 4294967295 gives 4294707295. The listed IDs 261001 and 261002 keep their own names,
// while 261000 between them uses the fallback.
INSTANTIATE_TEST_SUITE_P(
    InteractionNames, NameTableTest,
    testing::Values(
        NameCase{"datum first row", datum, 3000, "HighFidelityHAVEQUICKRadio"},
        NameCase{"datum with a hyphen in its name", datum, 5008, "SquitterEvent-DrivenReport"},
        NameCase{"datum last RPR row", datum, 12150, "Alternative_Entity_Type-Subcategory"},
        NameCase{"datum unlisted below the Warfield range", datum, 5015, "Datum 5015"},
        NameCase{"datum just below the Warfield range", datum, 259999, "Datum 259999"},
        NameCase{"datum session", datum, 261001, "Session ID"},
        NameCase{"datum message version", datum, 261002, "Message Version"},
        NameCase{"Warfield first message", datum, 260000, "WFD Unknown Interface Message"},
        NameCase{"Warfield obsolete task", datum, 260025, "WFD Awaiting Task Message (Obsolete)"},
        NameCase{"Warfield last listed message", datum, 260305, "WFD Request Spawn Data Message"},
        NameCase{"Warfield message in a gap of the list", datum, 260011, "WFD Interface Message 11 (ID: 260011)"},
        NameCase{"Warfield message after the run", datum, 260214, "WFD Interface Message 214 (ID: 260214)"},
        NameCase{"Warfield message between the two extra IDs", datum, 261000,
                 "WFD Interface Message 1000 (ID: 261000)"},
        NameCase{"datum beyond every table", datum, 4294967295u,
                 "WFD Interface Message 4294707295 (ID: 4294967295)"},
        NameCase{"detonation result first", result, 0, "Other"},
        NameCase{"detonation result last", result, 33, "Miss due to Fly-out and End-game Failure"},
        NameCase{"detonation result with hyphen", result, 29, "Kill with Fragment Type 1 after Fly-out Failure"},
        NameCase{"detonation result fallback", result, 34, "Result 34"},
        NameCase{"detonation result highest code", result, 255, "Result 255"},
        NameCase{"encoding first", encoding, 1, "8-bit mu-law"},
        NameCase{"encoding last with apostrophe", encoding, 100, "16-bit Linear PCM 2's Complement Little Endian"},
        NameCase{"encoding with brackets", encoding, 7, "[Unavailable for Use]"},
        NameCase{"encoding zero falls back", encoding, 0, "Unknown Encoding Type 0"},
        NameCase{"encoding fallback is unsigned", encoding, 4294967295u, "Unknown Encoding Type 4294967295"},
        NameCase{"fuse first", fuse, 0, "Other"},
        NameCase{"fuse last", fuse, 9620, "Mechanical Tail"},
        NameCase{"fuse with brackets", fuse, 3400, "Proximity Radio Frequency (RF)"},
        NameCase{"fuse fallback", fuse, 1203, "Type 1203"},
        NameCase{"data link first", link, 0, "Other"},
        NameCase{"data link last", link, 50, "SINCGARS Integrated Communications Security"},
        NameCase{"data link with slash", link, 2, "Link 11/11B"},
        NameCase{"data link fallback", link, 51, "TDL Type 51"},
        NameCase{"protocol first", protocol, 0, "Other"},
        NameCase{"protocol last", protocol, 11050, "Warfield Signal"},
        NameCase{"protocol with hyphen", protocol, 200, "CCTT SINCGARS ERF-LOCKOUT"},
        NameCase{"protocol fallback", protocol, 2, "Protocol 2"},
        NameCase{"warhead first", warhead, 0, "Other"},
        NameCase{"warhead last", warhead, 9500, "Illumination"},
        NameCase{"warhead lower case encephalitis", warhead, 3080, "Eastern Equine encephalitis (EEE)"},
        NameCase{"warhead simulant beside it", warhead, 2750, "Simulant, Eastern Equine Encephalitis (EEE)"},
        NameCase{"warhead ampersand", warhead, 1100, "HE, Rock & Concrete"},
        NameCase{"warhead fallback", warhead, 1, "Type 1"}),
    caseName);

} // namespace
