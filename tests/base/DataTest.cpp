/*
 * Pins down how the data types read, share and write their content, and what they do with bad
 * input. Most tests build a value or parse a text, change it, and compare the written result with
 * an exact string, so order, escaping and spacing count. Malformed documents must come back as a
 * failed result, while stray bytes and halves of surrogate pairs are replaced and the rest is
 * kept.
 */
#include "base/Json.h"
#include "base/Markup.h"
#include "base/Number.h"
#include "base/Xml.h"
#include "support/Printing.h"

#include <gmock/gmock.h>

namespace base {
namespace {

// Zero or negative `times` gives an empty string.
std::string repeated(std::string_view text, int times)
{
    std::string whole;
    while (times-- > 0)
        whole += text;
    return whole;
}

TEST(Value, ReadingIsTotalAndEditsOutOfRangeDoNothing)
{
    const Value reply = *parseJson(R"({"rows": [1, "2.5", null], "name": "", "gone": null})");

    EXPECT_EQ(reply["rows"][1].number(), 2.5);
    EXPECT_EQ(reply["rows"][0].text(), "1");
    // Each lookup on something missing yields another empty value, so a chain needs no checks
    // between its steps.
    EXPECT_TRUE(reply["rows"][-1]["x"][3].isNone());
    EXPECT_EQ(reply["rows"].text(), "");
    EXPECT_EQ(Value("many").number(), 0);
    // An empty text is a value and differs from a missing member; likewise the null member "gone"
    // is still present.
    EXPECT_NE(reply["name"], reply["absent"]);
    EXPECT_TRUE(reply.has("gone"));

    // The list has three entries, so index 3 is just past its end, and a list takes no key. The
    // calls still return something to chain on.
    reply["rows"].set(3, "x").remove(-1).insert(5, "x").set("key", 1);
    reply["absent"].append(1);
    EXPECT_EQ(toJson(reply), R"({"rows":[1,"2.5",null],"name":"","gone":null})");
}

TEST(Value, ListsAndRecordsAreSharedUntilCopied)
{
    Value grid = Value::list({Value::list({"a"})});
    // `copy` makes a new outer list that shares the inner one: it shows the appended "b" but not
    // the appended "row". `deepCopy` shows neither.
    const Value shallow = grid.copy();
    const Value deep = grid.deepCopy();

    grid[0].append("b");
    grid.append("row");
    EXPECT_EQ(toJson(shallow), R"([["a","b"]])");
    EXPECT_EQ(toJson(deep), R"([["a"]])");

    // The new value lives inside the list that the assignment lets go, so it has to be held before
    // the old one is released.
    grid = *grid.begin();
    EXPECT_EQ(toJson(grid), R"(["a","b"])");
}

TEST(Value, ALargeRecordKeepsItsOrderThroughReplacingAndRemoving)
{
    const Value record = Value::record();
    // Counting down puts "99" first and "98" second, an order that sorting by key would not give.
    // Replacing "99" keeps its place, and removing "98" moves "97" up to index 1.
    for (int key = 99; key >= 0; --key)
        record.set(numberText(key), key);
    record.set("99", "first").remove("98").set("new", true);

    EXPECT_EQ(record.members()[0].second, "first");
    EXPECT_EQ(record.members()[1].first, "97");
    EXPECT_EQ(record["0"], 0);
    EXPECT_EQ(record["new"], true);
    EXPECT_FALSE(record.has("98"));
}

TEST(Json, WhatIsReadGoesBackOutTheSame)
{
    // The number is 2 to the power of 53, which a double still holds exactly, and "z" before "a"
    // shows that members are not sorted.
    for (const char* json :
         {R"({"z":9007199254740992,"a":[0.1,-3,1e+21,true],"m":{}})", R"("é😀 \"\\\n\u0001")", "null"})
        EXPECT_EQ(toJson(parseJson(json).value()), json);

    // Splicing an empty text adds neither a member nor a stray comma.
    EXPECT_EQ(JsonMembers().add("a\"", "it's\r").spliceJson("").addJson("b", "[]").object(),
              R"({"a\"":"it's\r", "b":[]})");
    // JSON has no way to write a number that is none, so it becomes null; a byte that is not UTF-8
    // becomes the replacement character.
    EXPECT_EQ(toJson(Value::list({NOT_A_NUMBER, "\xFF"})), "[null,\"\uFFFD\"]");
}

TEST(Json, BadInputIsAResult)
{
    // The last case is well formed but nested 100,000 deep, which must be refused rather than
    // followed by recursion until the stack runs out.
    for (const std::string& json : {std::string(), std::string("{\"a\":1,}"), std::string("<html>"),
                                    std::string("{} x"), repeated("[", 100'000) + repeated("]", 100'000)})
        EXPECT_FALSE(parseJson(json)) << json.substr(0, 20);
    EXPECT_EQ(parseJson("\"caf\xE9\""), Value("caf\uFFFD"));
}

TEST(Json, HalfOfASurrogatePairReadsAsTheReplacementCharacterAndTheRestStands)
{
    // A lone high or low half becomes one replacement character, and low followed by high makes
    // two, since a pair needs the high half first. A proper pair is joined, and an escaped
    // backslash before "ud83d" begins no escape at all.
    const std::pair<std::string, Value> read[] = {
        {R"(["Goal \ud83d", 2])", Value::list({"Goal \uFFFD", 2})},
        {R"({"\uDFAA": "\ude00\ud83d!"})", Value::record({{"\uFFFD", "\uFFFD\uFFFD!"}})},
        {R"(["\ud800\u00e9\ud83d\ude00"])", Value::list({"\uFFFD\u00e9\U0001F600"})},
        {R"(["\\ud83d"])", Value::list({"\\ud83d"})},
    };
    for (const auto& [json, value] : read)
        EXPECT_EQ(parseJson(json), value) << json;

    // Leniency covers the halves only: an unknown escape, an escape outside a string and an
    // unclosed string still fail.
    for (const char* json : {R"(["\ud800\x"])", R"([\ud800])", R"(["\ud800)"})
        EXPECT_FALSE(parseJson(json)) << json;
}

TEST(Xml, MarkupIsWrittenBackWithoutIndentationAndClosedAsItWas)
{
    const Xml root = Xml::literal(
        "<a z='1' b=\"x>&quot;\">\n  <b/>\n  <c></c><!-- no -->\n <d>one <e/> two &amp; <![CDATA[<]]></d></a>");

    // Blank text between elements and the comment go, while text with content keeps its spaces and
    // CDATA comes back as escaped text. `<b/>` and `<c></c>` keep their own forms.
    EXPECT_EQ(root.markup(), R"(<a z="1" b="x&gt;&quot;"><b/><c></c><d>one <e/> two &amp; &lt;</d></a>)");
    // Two spaces remain because the text on either side of `<e/>` is joined as it stands.
    EXPECT_EQ(root.child("d").text(), "one  two & <");
    EXPECT_EQ(root.child("d").parent(), root);
    EXPECT_EQ(root.child("none").child("x").attribute("y", "fallback"), "fallback");
}

TEST(Xml, CopiesAndAppendedNodesLeaveTheirSourceAloneAndKeepTheirNamespace)
{
    const Xml root = Xml::literal(R"(<a xmlns:p="shapes"><p:box size="1"/></a>)");
    // Appending puts a copy into the wrapper, so the box in `root` keeps its size and parent. The
    // prefix is declared on `root` alone, yet the copy must still know its namespace.
    Xml wrapper = Xml::element("w").append(root.firstElement());
    wrapper.firstElement().set("size", "2");

    EXPECT_EQ(root.firstElement().integer("size"), 1);
    EXPECT_EQ(root.firstElement().parent(), root);
    EXPECT_EQ(wrapper.child("box").namespaceUri(), "shapes");
    // The namespace declaration does not count as an attribute.
    EXPECT_TRUE(root.attributes().empty());
}

TEST(Xml, WhatIsNotWellFormedIsRefusedWithItsPlace)
{
    // Columns count from 1: in `  <b></c>` the name of the wrong closing tag stands at column 8.
    // The zero byte case passes its length, as the string would otherwise end before that byte.
    const std::pair<std::string, std::string> cases[] = {
        {"<a>\n  <b></c></a>", "line 2, column 8"},
        {"<a>\nA & B</a>", "line 2, column 3"},
        {"<a b='&nope;'/>", "entity"},
        {"<a b='1' b='2'/>", "second attribute"},
        {"<a/><b/>", "after the root"},
        {"text", "No root"},
        {"", "No root"},
        {"<!DOCTYPE a [<!ENTITY x SYSTEM 'file:///etc/passwd'>]><a>&x;</a>", "document type"},
        {std::string("<a/>\0<", 6), "zero byte"},
        {repeated("<a>", 100'000) + repeated("</a>", 100'000), "too deeply"},
    };
    for (const auto& [document, expected] : cases) {
        std::string problem;
        EXPECT_FALSE(Xml::parse(document, &problem));
        EXPECT_THAT(problem, testing::HasSubstr(expected));
    }
    // The byte opens a two-byte character that never comes, so it is replaced and the document
    // still parses.
    EXPECT_EQ(Xml::parse("<a>\xC3</a>").text(), "\uFFFD");
}

TEST(Markup, TextsAreEscapedAndOnlyWhatParsesCountsAsMarkup)
{
    // The colour 0xFF is padded to six digits, giving #0000FF.
    const std::string built = Markup().style({0xFF, 14, "a\"b"}).bold("A&B").lineBreak().open("p").text("<b>").str();
    EXPECT_EQ(built, R"(<font color="#0000FF" size="14" face="a&quot;b"/><b>A&amp;B</b><br/><p>&lt;b&gt;</p>)");
    EXPECT_TRUE(isMarkup(built));

    // An entity alone is not markup, and neither is a tag around a bare ampersand or one left
    // open.
    for (const char* plain : {"plain", "a &amp; b", "<b>A&B</b>", "1 < 2", "<b>open"})
        EXPECT_FALSE(isMarkup(plain)) << plain;

    // Plain text may go out unescaped because it would not be read as markup. Text that looks like
    // tags is escaped, with an empty element in front that makes the whole parse as markup.
    EXPECT_EQ(Markup().text("A&B").richText(), "A&B");
    EXPECT_EQ(Markup().text("<b>x</b>").richText(), "<font/>&lt;b&gt;x&lt;/b&gt;");
    // Decoding runs once, so `&amp;lt;` ends as `&lt;`; references without a valid character stay
    // as written.
    EXPECT_EQ(decodeEntities("&#x1F600;&#65;&amp;lt; &#; &#0; &"), "😀A&lt; &#; &#0; &");
}

}  // namespace
}  // namespace base
