/*
 * Checks how a Model fetches, maps, applies and sends data. The first tests call the text, schema
 * and packet functions directly with small tables of input and expected JSON. The Binding tests
 * build a real layout against a canned web site, let the driver settle, then compare the events
 * heard, the texts shown and the requests the site recorded. The order matters there: a layout has
 * to be opened and its model listened to before outcome() can be asked for, because the listener
 * doesn't exist until then.
 */
#include "zorcomponents/binding/Model.h"
#include "drive/Driver.h"
#include "support/Toolkit.h"
#include "support/WebSite.h"
#include "zorcomponents/binding/Amf0.h"
#include "zorcomponents/binding/Schema.h"
#include "zorcomponents/controls/UIInput.h"
#include "zorcomponents/forms/UIForm.h"
#include "zorcomponents/lists/UIList.h"

namespace zorcomponents {

namespace {

using namespace support;
using drive::Driver;

// The escaped text is put between quotes and parsed back, so the test holds for whichever valid
// escapes are chosen. The apostrophe must stay bare because JSON has no escape for it.
TEST(ModelText, AddSlashesMakesTheBodyOfAJsonString)
{
    const std::string typed = "it's \"a\\b\"\r\tc";
    EXPECT_EQ(parseJson("\"" + Model::addSlashes(typed) + "\""), Value(typed));
    EXPECT_EQ(Model::addSlashes("it's"), "it's");
}

TEST(ModelText, HtmlDecodeUndoesTheAmpersandFirst)
{
    // Decoding &amp; first turns &amp;lt; into &lt; and then into <, so doubly encoded text is
    // fully undone. The raw string also holds a backslash followed by n, and those two characters
    // come out as one line break.
    EXPECT_EQ(Model::htmlDecode(R"(&amp;lt;b&gt;\n&quot;&apos;)"), "<b>\n\"'");
}

TEST(Schema, MapsXmlToRows)
{
    // The schema's text gives the field name and its nesting must match the reply's. Elements the
    // schema doesn't name, such as other, are dropped. In the third case f and s both map to name,
    // so Ann and Lee are joined with a space, while id="key" renames an attribute and k="" keeps
    // its name. An empty row still yields every field as an empty string, but no rows at all give
    // null, not an empty list.
    for (const auto& [reply, schema, rows] : std::vector<std::array<std::string, 3>>{
             {"<a><r>x</r><s><n>1</n><in><m>2</m></in></s></a>", "", R"([{"r":"x"},{"n":"1","in":{"m":"2"}}])"},
             {"<a><r>x</r><other/><r>y</r></a>", "<a><r>label</r></a>", R"([{"label":"x"},{"label":"y"}])"},
             {R"(<a><l><r id="7"><f>Ann</f><s k="v">Lee</s><t><n>Otters</n></t></r><r/></l></a>)",
              R"(<a><l><r id="key"><f>name</f><s k="">name</s><t><n/></t></r></l></a>)",
              R"([{"name":"Ann Lee","k":"v","n":"Otters","key":"7"},{"name":"","k":"","n":"","key":""}])"},
             {"<a/>", "<a><r>label</r></a>", "null"},
             {"<a><l/></a>", "<a><l><r>label</r></l></a>", "null"},
             {"<a><r>x</r></a>", "<a><r>label</r></a>", R"([{"label":"x"}])"},
             {"<a><r><n>x</n><m>y</m></r></a>", "<a><r><n/><m/></r></a>", R"([{"n":"x","m":"y"}])"},
             {"<a><l><r><n>x</n></r></l></a>", "<a><l><r><n/></r></l></a>", R"([{"n":"x"}])"},
             {"<a><l><r>x</r><r>y</r></l></a>", "<a><l><r>label</r></l></a>", R"([{"label":"x"},{"label":"y"}])"},
         }) {
        EXPECT_EQ(toJson(listData(Xml::literal(reply), Xml::parse(schema), "")), rows) << reply;
    }
}

TEST(Schema, MapsXmlToFormValues)
{
    // For a form the root element itself holds the values. An attribute follows the same naming
    // rule as in rows, and the root's own text is stored under the schema's tag, which is why the
    // text of a comes out as title. In the second case m isn't in the schema and is left out.
    for (const auto& [reply, schema, values] : std::vector<std::array<std::string, 3>>{
             {R"(<a at="1">x</a>)", R"(<title at="rank"/>)", R"({"rank":"1","title":"x"})"},
             {R"(<a at="1"><n>x</n><m>y</m></a>)", R"(<a at=""><n>name</n></a>)", R"({"at":"1","name":"x"})"},
         }) {
        EXPECT_EQ(toJson(listValues(Xml::literal(reply), Xml::literal(schema))), values) << reply;
    }
}

// The values in these packets were encoded by the npm package @astronautlabs/amf.
const std::string ARGUMENTS = "0a0000000400401c0000000000000200036162630300036964730a00000001010100000905";
// ReadsEachKindOfValue spells this value out as JSON. The remote call test relies on its team
// record as well, whose name ends up in a label.
const std::string RESULT =
    "0300047465616d0300046e616d650200064f7474657273000009000472616e6b00400400000000000000046c6976"
    "65010100046e6f6e6505000673636f7265730a00000002003ff00000000000000200017800047768656e0b4194"
    "9970000000000000000009";
const std::string FAULT = "030004636f646502000644656e696564000009";

/// A reply with one header and one message.
std::string replyPacket(const std::string& target, const std::string& value)
{
    // The first run of hex ends with the high byte of the target's two-byte length and the cast
    // supplies the low byte, so a target may have at most 255 characters. For "/1/onResult" that
    // byte is 11.
    return fromHex("0000000100016800ffffffff05000100") + static_cast<char>(target.size()) + target + fromHex("0004") +
           "null" + fromHex("ffffffff" + value);
}

TEST(RemoteFormat, ReadsEachKindOfValue)
{
    for (const auto& [value, json] : std::vector<std::array<std::string, 2>>{
             {RESULT,
              R"({"team":{"name":"Otters"},"rank":2.5,"live":true,"none":null,"scores":[1,"x"],"when":86400000})"},
             {"0a00000003" + FAULT + "070001070000", R"([{"code":"Denied"},{"code":"Denied"},null])"},
             {"08000000010001300101000009", "[true]"},
             {"1000015400016b0c0000000178000009", R"({"k":"x"})"},
         }) {
        // A refusal becomes the string "refused", which no case expects, so it shows up as a
        // readable mismatch.
        EXPECT_EQ(toJson(Amf0::decodeResult(replyPacket("/1/onResult", value)).value_or("refused")), json);
    }
}

TEST(RemoteFormat, RefusesPacketsThatAreCutOrHostile)
{
    // Every proper prefix must be refused, down to the empty one. The loop stops short of the full
    // length because the whole packet is valid.
    const std::string whole = replyPacket("/1/onResult", RESULT);
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(Amf0::decodeResult(whole.substr(0, length))) << length;

    // A reader that recursed without a limit would run out of stack on this depth of nesting, so
    // it has to give up and return nothing.
    std::string deep;
    for (int level = 0; level < 100000; ++level)
        deep += "0a00000001";
    for (const std::string& value : {deep + "05", std::string("0affffffff05"), std::string("11")})
        EXPECT_FALSE(Amf0::decodeResult(replyPacket("/1/onResult", value)));
}

// Members are destroyed in reverse order: the listener goes first, then the model reference and
// the driver, and the site outlives them all.
class Binding : public testing::Test {
protected:
    /// A form with two labels and an input, bound by that element.
    void openForm(const std::string& binding)
    {
        open(R"(<vertical id="owner"><label id="name"/><label id="note"/><input id="input"/>)" + binding +
             "</vertical>");
        // The model is taken from the form that encloses the binding element, so this works only
        // after the layout has been built.
        listenTo(driver.find<UIForm>("owner")->model());
    }

    void open(const std::string& layout) { drive::openLayout(*driver.stage(), site.addressed(layout)); }

    void listenTo(Model* bound)
    {
        // The event names need an explicit initializer_list because emplace can't deduce a type
        // from a braced list. Calling it again replaces the earlier listener.
        model = Ref(bound);
        heard.emplace(model, std::initializer_list<std::string_view>{Model::LOADED, Model::ERROR});
    }

    // Lets pending work finish, then empties the list of heard events, so each call reports only
    // what happened since the one before.
    Texts outcome()
    {
        driver.settle();
        return heard->take();
    }

    // The /huge body is the full reply limit plus 14 characters of JSON around it, so it is just
    // over what a request accepts.
    WebSite site{{
        {"/json",
         {.headers = {{"Set-Cookie", "session=1"}}, .body = R"({"result": {"any": {"name": "Ann", "note": 3}}})"}},
        {"/huge", {.body = R"({"result": ")" + std::string(HttpRequest::DEFAULT_REPLY_LIMIT, 'x') + R"("})"}},
        {"/rows", {.body = R"({"teams": [{"name": "Otters", "owner": {"first": "Ann", "last": "Lee"}}]})"}},
        {"/feed", {.body = R"(<feed xmlns="urn:x"><all><title>T</title><row><label>A</label></row></all></feed>)"}},
        {"/escaped", {.body = R"(<a><name>R &amp; D</name><note>&lt;b&gt;Bold&lt;/b&gt;</note></a>)"}},
        {"/less", {.body = R"(<a><name>1 &lt; 2</name></a>)"}},
        {"/remote", {.body = replyPacket("/1/onResult", RESULT)}},
        {"/fault", {.body = replyPacket("/1/onStatus", FAULT)}},
    }};
    Driver driver;
    Ref<Model> model;
    std::optional<HeardEvents> heard;
};

TEST_F(Binding, LoadsFillAFormByIdAndFailuresLeaveItAlone)
{
    // The path ends in a dot and doesn't name the next member, yet the labels are filled from
    // result.any. Fields reach the labels by matching their ids, and the number 3 is shown as
    // text.
    openForm(R"(<model url="SITE/json" action="loadJSON" path="result."/>)");
    EXPECT_EQ(outcome(), Texts{"dataLoaded"});
    EXPECT_EQ(driver.texts(), (Texts{"Ann", "3"}));
    // The model keeps the whole reply, including the outer levels that the path steps over.
    EXPECT_TRUE(model->dataAMF().has("result"));

    // Four ways to fail: a missing page, XML where JSON is expected, a reply over the limit and an
    // address that isn't a web address. Each must report exactly one error and leave both labels
    // as they were.
    for (const std::string& url :
         {site.url("/missing"), site.url("/less"), site.url("/huge"), std::string("file:///etc/hostname")}) {
        model->loadJSON(url);
        EXPECT_EQ(outcome(), Texts{"dataError"}) << url;
    }
    EXPECT_EQ(driver.texts(), (Texts{"Ann", "3"}));

    // The first reply from /json set a cookie, so only a further request to the site can show that
    // it isn't returned.
    model->loadJSON(site.url("/json"));
    EXPECT_EQ(outcome(), Texts{"dataLoaded"});
    ASSERT_FALSE(site.requests().empty());
    EXPECT_EQ(site.requests().back().header("Cookie"), std::nullopt) << "a model never sends a cookie back";
}

TEST_F(Binding, EntitiesInAnXmlReplyLoseNothing)
{
    openForm(R"(<model url="SITE/escaped" action="load"><a><name/><note/></a></model>)");
    EXPECT_EQ(outcome(), Texts{"dataLoaded"});
    // The decoded note is <b>Bold</b>, which the label takes as markup, so only the word remains
    // as text.
    EXPECT_EQ(driver.texts(), (Texts{"R & D", "Bold"}));

    model->loadXML(site.url("/less"));
    EXPECT_EQ(outcome(), Texts{"dataLoaded"});
    // This reply has no note, and the label filled by the previous load is emptied rather than
    // left with old text.
    EXPECT_EQ(driver.texts(), Texts{"1 < 2"});
}

TEST_F(Binding, EachTransferHasItsOwnHandlerAndAGivenRequestIsKept)
{
    openForm("<model/>");
    model->loadXML(site.url("/missing"));
    EXPECT_EQ(outcome(), Texts{"dataError"});
    // Both transfers run at once, one XML and one JSON. If they shared a handler, one reply would
    // be read in the wrong format and report an error.
    model->loadXML(site.url("/less"));
    model->loadJSON("", HttpRequest{.url = site.url("/json")});
    EXPECT_EQ(outcome(), (Texts{"dataLoaded", "dataLoaded"}));

    // The request object given before outranks the address passed here, and refresh() uses it too.
    // Requests 0 to 2 belong to the loads above, so 3 and 4 are these two calls.
    model->loadJSON(site.url("/rows"));
    model->refresh();
    driver.settle();
    EXPECT_EQ(site.requests().at(3).path, "/json");
    EXPECT_EQ(site.requests().at(4).path, "/json");
}

TEST_F(Binding, AListTakesItsRowsFromXmlOrJson)
{
    // The feed has a default namespace, yet the dotted path matches its plain tag names and skips
    // title. In the JSON list first and last both map to label, which gives "Ann Lee".
    open(R"(<rows>
        <list id="xml"><model url="SITE/feed" action="loadXML" parse="feed.all.row"/></list>
        <list id="json"><model url="SITE/rows" action="loadJSON" path="teams">
            <name/><owner><first>label</first><last>label</last></owner>
        </model></list>
    </rows>)");
    driver.settle();
    EXPECT_EQ(toJson(driver.find<UIList>("xml")->data()), R"([{"label":"A"}])");
    EXPECT_EQ(toJson(driver.find<UIList>("json")->data()), R"([{"name":"Otters","label":"Ann Lee"}])");
}

TEST_F(Binding, SendsAsXmlAsAQueryOrAsAForm)
{
    // The text "input" is the id of the input field and is replaced by what was typed there.
    // "fixed" matches no id, so it goes out literally in the XML form and not at all in the query
    // or the posted form.
    openForm(
        R"(<sendModel url="SITE/less?v=1"><team><who><name>input</name></who><kind>fixed</kind></team></sendModel>)");
    driver.find<UIInput>("input")->text("a&<b=");
    // The address's own v=1 survives in each format, and get appends its fields after it. The
    // typed characters &, < and = show whether each format escapes its values.
    for (const auto& [sendBy, expected] : std::vector<std::pair<std::string, Texts>>{
             {"xml",
              {"POST", "v=1", "text/xml", "<team><who><name>a&amp;&lt;b=</name></who><kind>fixed</kind></team>"}},
             {"get", {"GET", "v=1&name=a%26%3Cb%3D", "", ""}},
             {"post", {"POST", "v=1", "application/x-www-form-urlencoded", "name=a%26%3Cb%3D"}},
         }) {
        model->sendData(sendBy);
        model->sendURL();
        // A plain send raises neither event, even though the site answers it with a valid reply.
        EXPECT_EQ(outcome(), Texts{});
        ASSERT_FALSE(site.requests().empty()) << sendBy;
        const auto sent = site.requests().back();
        EXPECT_EQ((Texts{sent.method, sent.query, sent.header("Content-Type").value_or(""), sent.body}), expected);
    }
}

TEST_F(Binding, ASendMayApplyItsReply)
{
    // Unlike a plain send, this action fills the form from the reply and reports that it loaded.
    openForm(R"(<sendModel url="SITE/less" action="sendAndLoadXML"><ask/></sendModel>)");
    EXPECT_EQ(outcome(), Texts{"dataLoaded"});
    EXPECT_EQ(driver.texts(), Texts{"1 < 2"});
}

TEST_F(Binding, ARemoteCallPassesNoArgumentsOrFourAndReportsAFault)
{
    // Both requests begin with the same bytes, so the service named in the markup also goes out
    // with the second call, and the message number stays at 1.
    const std::string head = fromHex("0000000000010008") + "get.team" + fromHex("0002") + "/1";
    openForm(R"(<model url="SITE/remote" service="get.team" action="loadAMF" path="team"/>)");
    EXPECT_EQ(outcome(), Texts{"dataLoaded"});
    EXPECT_EQ(driver.texts(), Texts{"Otters"});
    EXPECT_EQ(site.requests().at(0).header("Content-Type"), "application/x-amf");
    EXPECT_EQ(site.requests().at(0).body, head + fromHex("000000050a00000000"));

    // Three values are given but four go out, so the missing one is filled in. The length before
    // them is hexadecimal 25, or 37 bytes. A reply addressed to onStatus counts as an error
    // although the transfer itself succeeded.
    model->loadAMF(site.url("/fault"), "", Value::list({7, "abc", Value::record({{"ids", Value::list({true})}})}));
    EXPECT_EQ(outcome(), Texts{"dataError"});
    EXPECT_EQ(site.requests().at(1).body, head + fromHex("00000025" + ARGUMENTS));
}

}  // namespace

}  // namespace zorcomponents
