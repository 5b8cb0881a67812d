/*
 * Checks the helpers that read loosely shaped JSON: turning values into text, testing them for
 * truth, looking up fields by presence or by shape, gathering records and parsing with a cap on
 * nesting. The lookups must answer a wrong shape with an empty result, not an exception. The
 * parser reports a malformed text and one nested too deeply as separate outcomes. The tests share
 * no state.
 */
#include "runtime/core/Record.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>

TEST(Record, NumbersTurnIntoTheirShortestText)
{
    // Negative zero loses its sign. 1e21 goes over to exponent form, while the twelve digits of
    // 123456789012 are written out.
    const std::pair<double, const char*> cases[] = {
        {1, "1"}, {0.5, "0.5"}, {-3, "-3"}, {0.1, "0.1"}, {-0.0, "0"}, {1e21, "1e+21"}, {123456789012, "123456789012"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(rt::numberText(value), text) << value;
    EXPECT_EQ(rt::numberText(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(Record, ValuesTurnIntoText)
{
    EXPECT_EQ(rt::toText(rt::Record("0475")), "0475");
    EXPECT_EQ(rt::toText(rt::Record(12)), "12");
    EXPECT_EQ(rt::toText(rt::Record(2.5)), "2.5");
    EXPECT_EQ(rt::toText(rt::Record(true)), "true");
    EXPECT_EQ(rt::toText(rt::Record(nullptr)), "");
}

TEST(Record, MissingKeyIsNotNull)
{
    // A key holding null gives a present value that is null; an absent key gives no value. Asking
    // an array for a key counts as absent too.
    const rt::Record record = rt::Record::parse(R"({"a": null})");
    ASSERT_TRUE(rt::field(record, "a").has_value());
    EXPECT_TRUE(rt::field(record, "a")->is_null());
    EXPECT_FALSE(rt::field(record, "b").has_value());
    EXPECT_FALSE(rt::field(rt::Record::array(), "a").has_value());
}

TEST(Record, TruthyIsEverythingButNullFalseZeroNaNAndEmptyText)
{
    // The text "0" is true although the number 0 is false, and empty objects and arrays are true
    // although empty text is false.
    const std::pair<rt::Record, bool> cases[] = {
        {nullptr, false}, {false, false}, {0, false}, {0.0, false}, {std::numeric_limits<double>::quiet_NaN(), false},
        {"", false},      {true, true},   {7, true},  {"0", true},  {rt::Record::object(), true},
        {rt::Record::array(), true},
    };
    for (const auto& [value, truthy] : cases)
        EXPECT_EQ(rt::truthy(value), truthy) << value.dump();
}

namespace {

// Gives depth arrays, one inside the other: nested(2) is "[[]]".
std::string nested(std::size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

}  // namespace

TEST(Record, FieldOfGivesAFieldOnlyOfTheShapeAsked)
{
    const rt::Record record = {{"o", {{"k", 1}}}, {"a", {1}}, {"t", "x"}, {"n", 2.5}, {"i", 3}, {"b", false}, {"z", nullptr}};
    const std::pair<const char*, rt::Shape> present[] = {
        {"o", rt::Shape::Object}, {"a", rt::Shape::Array},  {"t", rt::Shape::Text},
        {"n", rt::Shape::Number}, {"i", rt::Shape::Number}, {"b", rt::Shape::Boolean},
    };
    const rt::Shape shapes[] = {rt::Shape::Object, rt::Shape::Array, rt::Shape::Text, rt::Shape::Number, rt::Shape::Boolean};
    // Asks for every field under all five shapes. Only the matching shape may give a result, and
    // that is the address of the field inside the record, not of a copy. The whole number 3 and
    // the fraction 2.5 are both Number.
    for (const auto& [key, shape] : present)
        for (const rt::Shape asked : shapes)
            EXPECT_EQ(rt::fieldOf(record, key, asked), asked == shape ? &record.at(key) : nullptr) << key;
    for (const rt::Shape asked : shapes) {
        EXPECT_EQ(rt::fieldOf(record, "z", asked), nullptr) << "null is no shape";
        EXPECT_EQ(rt::fieldOf(record, "missing", asked), nullptr);
        // The array does contain a record with the key "o", but the lookup must not search its
        // elements.
        for (const rt::Record& notARecord : {rt::Record::array({record}), rt::Record(nullptr), rt::Record(3), rt::Record("o")})
            EXPECT_EQ(rt::fieldOf(notARecord, "o", asked), nullptr) << notARecord.dump();
    }
}

TEST(Record, RecordsOfTakesTheObjectsOfAnArrayOrOfATokenKeyedObjectInOrder)
{
    const rt::Record a = {{"name", "a"}};
    const rt::Record b = {{"name", "b"}};
    // The list mixes two objects with a number, a null, a text and an array, which must be left
    // out. In "byToken" t2 is written before t1, so the expected "b", "a" is the order of writing;
    // sorted keys would give "a", "b".
    const rt::Record reply = {
        {"list", {a, 3, nullptr, "x", rt::Record::array(), b}},
        {"byToken", {{"t2", b}, {"t1", a}, {"t3", "not a record"}}},
        {"text", "ab"},
    };
    const auto names = [](const std::vector<const rt::Record*>& records) {
        std::vector<std::string> out;
        for (const rt::Record* record : records)
            out.push_back(record->at("name").get<std::string>());
        return out;
    };
    EXPECT_EQ(names(rt::recordsOf(reply, "list")), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(names(rt::recordsOf(reply, "byToken")), (std::vector<std::string>{"b", "a"}));
    for (const char* key : {"text", "missing"})
        EXPECT_TRUE(rt::recordsOf(reply, key).empty()) << key;
    EXPECT_TRUE(rt::recordsOf(rt::Record::array({reply}), "list").empty());
}

TEST(Record, ParseRecordTakesOnlyATextThatIsWhollyJson)
{
    // The explicit lengths keep the raw NUL bytes in the input. Built from a bare literal, the
    // text would end at the NUL and "[1]" would pass as valid JSON.
    const std::pair<std::string, std::optional<rt::Record>> cases[] = {
        {"[]", rt::Record::array()},
        {R"({"a":[1,{"b":null}]})", rt::Record{{"a", {1, {{"b", nullptr}}}}}},
        {R"("a \u0000 escaped")", rt::Record(std::string("a \0 escaped", 11))},
        {std::string("[1]\0[2]", 7), std::nullopt},
        {std::string("{\"a\":\"\0\"}", 9), std::nullopt},
        {"[1] [2]", std::nullopt},
        {"", std::nullopt},
        {"\xFF\xD8\xFF", std::nullopt},
    };
    for (const auto& [text, record] : cases) {
        const rt::ParsedRecord parsed = rt::parseRecord(text);
        EXPECT_EQ(parsed.record, record) << text;
        // A text that is merely malformed must not be reported as too deep.
        EXPECT_FALSE(parsed.tooDeep) << text;
    }
}

TEST(Record, ParseRecordRefusesNestingPastTheCapWithoutBuildingIt)
{
    const rt::ParsedRecord atCap = rt::parseRecord(nested(rt::MAX_RECORD_DEPTH));
    ASSERT_TRUE(atCap.record.has_value());
    EXPECT_FALSE(atCap.tooDeep);
    // Copying and comparing also go down through every level, so a value at the cap must withstand
    // both, not just the parse.
    const rt::Record copy = *atCap.record;
    EXPECT_EQ(copy, *atCap.record);

    // Brackets inside a text are no nesting.
    EXPECT_TRUE(rt::parseRecord("\"" + std::string(100'000, '[') + "\"").record.has_value());

    // One level past the cap, then far past it, then ten million brackets that are never closed,
    // then deep arrays under an object's key. The unclosed text must be reported as too deep, not
    // just as malformed.
    const std::string deep[] = {
        nested(rt::MAX_RECORD_DEPTH + 1),
        nested(100'000),
        std::string(10'000'000, '['),
        "{\"a\":" + std::string(100'000, '[') + "1" + std::string(100'000, ']') + "}",
    };
    for (const std::string& text : deep) {
        const rt::ParsedRecord parsed = rt::parseRecord(text);
        // On failure only the length is printed, as the texts run to millions of characters.
        EXPECT_FALSE(parsed.record.has_value()) << text.size();
        EXPECT_TRUE(parsed.tooDeep) << text.size();
    }
}
