/*
 * Connects a list or form to a server: it loads data into the owner and sends the owner's field
 * values back. Each load or send becomes a transfer with a reader for the reply; received() runs
 * that reader and announces LOADED or ERROR. The XML reader ends in dataXML() and the JSON and AMF
 * readers in dataAMF(), which follow the path, apply the schema and pass the outcome to
 * fillOwner(). The owner is held weakly, so it is looked up again at each use.
 */
#include "zorcomponents/binding/Model.h"

#include "base/Guard.h"
#include "base/Json.h"
#include "base/Text.h"
#include "zorcomponents/binding/Amf0.h"
#include "zorcomponents/binding/Schema.h"
#include "zorcomponents/core/IFieldUI.h"
#include "zorcomponents/forms/UIForm.h"
#include "zorcomponents/lists/UIList.h"

namespace zorcomponents {

namespace {

// The load methods store these names in `_action`, from which refresh() picks the method to run
// again.
constexpr std::string_view LOAD_XML = "loadXML";
constexpr std::string_view LOAD_JSON = "loadJSON";
constexpr std::string_view LOAD_AMF = "loadAMF";
constexpr std::string_view SEND_BY_XML = "xml";
constexpr std::string_view SEND_BY_GET = "get";

/// A remote call with arguments always passes this many.
constexpr int REMOTE_ARGUMENTS = 4;

/// Uncovers the markup that a reply has escaped.
std::string decodeEscapedMarkup(std::string_view text)
{
    // The ampersand's own escape is left alone here; htmlDecode() replaces it before calling this.
    const std::string quoted = replaceAll(replaceAll(text, "&quot;", "\""), "&apos;", "'");
    return replaceAll(replaceAll(quoted, "&lt;", "<"), "&gt;", ">");
}

std::string decodeLineFeeds(std::string_view text)
{
    return replaceAll(text, "\\n", "\n");
}

std::string withoutDefaultNamespaces(std::string text)
{
    constexpr std::string_view DECLARATION = "xmlns=";
    // Only default declarations match: xmlns="u" is cut out, while xmlns:a="u" stays, as a colon
    // follows its name. When no quoted value follows, the search moves past the match, so the loop
    // still advances.
    for (std::size_t start = 0; (start = text.find(DECLARATION, start)) != std::string::npos;) {
        const std::size_t open = start + DECLARATION.size();
        const bool quoted = text[open] == '"' || text[open] == '\'';
        const std::size_t close = quoted ? text.find(text[open], open + 1) : std::string::npos;
        if (close == std::string::npos)
            start = open;
        else
            text.erase(start, close + 1 - start);
    }
    return text;
}

/// The children of an element without its attributes.
Xml bare(const Xml& element)
{
    Xml result = Xml::element(element.name());
    for (const Xml& child : element.children())
        result.append(child);
    return result;
}

std::string encodeVariables(const Value& variables)
{
    std::vector<std::string> pairs;
    for (const auto& [name, value] : variables.members())
        pairs.push_back(percentEncode(name) + "=" + percentEncode(value.text()));
    return join(pairs, "&");
}

void moveBodyToQuery(HttpRequest& request)
{
    if (!request.body.empty())
        request.url += (contains(request.url, "?") ? "&" : "?") + std::exchange(request.body, "");
}

}  // namespace

void Model::construct(Sprite* parent, const Xml& xml, const Xml& sendXml)
{
    // The parent is set before the model is read, because readModel() asks ownedByList().
    _parent = parent;
    if (xml)
        readModel(xml);
    if (sendXml)
        readSendModel(sendXml);
}

void Model::readModel(const Xml& xml)
{
    _xml = xml;
    _schema = xml.firstElement();
    _url = xml.attribute("url");
    _service = xml.attribute("service");
    _path = xml.attribute("parse", xml.attribute("path"));
    // For a list, the last part of "parse" names the rows and the rest is the path to them:
    // "a.b.item" gives the path "a.b" and the filter "item", and "item" alone gives an empty path.
    if (xml.has("parse") && ownedByList()) {
        const int dot = lastIndexOf(_path, ".");
        _filter = substring(_path, dot + 1);
        _path = dot < 0 ? "" : substring(_path, 0, dot);
    }
    _action = xml.attribute("action");
    // This may start a load at once, so it comes after all the attributes have been stored.
    refresh();
}

void Model::readSendModel(const Xml& xml)
{
    _sendSchema = xml.firstElement();
    _sendUrl = xml.attribute("url");
    _sendBy = xml.attribute("sendBy", _sendBy);
    if (xml.has("action"))
        sendURL("", xml.attribute("action"));
}

void Model::refresh()
{
    if (_action == "load" || _action == LOAD_XML)
        loadXML();
    else if (_action == LOAD_JSON)
        loadJSON();
    else if (_action == LOAD_AMF)
        loadAMF();
}

void Model::loadXML(std::string_view url, const std::optional<HttpRequest>& request)
{
    load(url, request, &Model::readXml);
    _action = LOAD_XML;
}

void Model::loadJSON(std::string_view url, const std::optional<HttpRequest>& request)
{
    load(url, request, &Model::readJson);
    _action = LOAD_JSON;
}

void Model::load(std::string_view url, const std::optional<HttpRequest>& request, Reader reader)
{
    // The address and the request are remembered, so that refresh(), which passes neither, repeats
    // the load.
    if (!url.empty())
        _url = url;
    if (request)
        _request = request;
    transfer(_request.value_or(HttpRequest{.url = _url, .followRedirects = true}), reader);
}

void Model::loadAMF(std::string_view url, std::string_view service, const Value& parameters,
                    const std::optional<HttpRequest>& connection)
{
    HttpRequest request = connection.value_or(HttpRequest());
    request.url = url.empty() ? _url : url;
    request.method = HttpRequest::Method::POST;
    request.contentType = Amf0::CONTENT_TYPE;
    // The arguments are gathered in a new list, which is then brought to the fixed length. A call
    // without arguments keeps its empty list.
    const Value arguments = Value::listOf(parameters.items());
    if (!arguments.empty())
        arguments.resize(REMOTE_ARGUMENTS);
    request.body = Amf0::encodeCall(service.empty() ? _service : service, arguments);
    transfer(std::move(request), &Model::readRemoteResult);
    _action = LOAD_AMF;
}

void Model::sendURL(std::string_view url, std::string_view action, const std::optional<HttpRequest>& request)
{
    if (!url.empty())
        _sendUrl = url;
    HttpRequest sent = request.value_or(HttpRequest{.url = _sendUrl, .followRedirects = true});
    // A body that the caller supplies is sent as it is; the fields are collected only when there
    // is none.
    if (sent.body.empty())
        sent.body = sendData();

    sent.method = _sendBy == SEND_BY_GET ? HttpRequest::Method::GET : HttpRequest::Method::POST;
    // The body must be filled by now, since a GET carries it in the address. XML replaces the
    // caller's content type, whereas the form type is a default for when none was given.
    if (_sendBy == SEND_BY_GET)
        moveBodyToQuery(sent);
    else if (_sendBy == SEND_BY_XML)
        sent.contentType = "text/xml";
    else if (sent.contentType.empty())
        sent.contentType = "application/x-www-form-urlencoded";

    if (action == "sendAndLoadXML")
        transfer(std::move(sent), &Model::readXml);
    else
        transfer(std::move(sent), action == "sendAndLoadJSON" ? &Model::readJson : nullptr);
}

std::string Model::sendData(std::string_view sendBy)
{
    if (!sendBy.empty())
        _sendBy = sendBy;
    // The field texts go into a copy, so the schema keeps its field ids for the next send.
    const Xml filled = _sendSchema.copy();
    const Value variables = Value::record();
    substitute(filled, variables);
    return _sendBy == SEND_BY_XML ? filled.markup() : encodeVariables(variables);
}

void Model::substitute(const Xml& element, const Value& variables) const
{
    const auto owner = page().as<IContainerUI>();
    for (Xml child : element.elements()) {
        if (child.hasElements()) {
            substitute(child, variables);
            continue;
        }
        // The text of a leaf is the id of a field in the owner. A leaf `city` holding the id "f1"
        // gets the text of field f1, which is also stored as the variable `city`. If no such field
        // is found, the leaf keeps its text and adds no variable.
        const std::string id = child.text();
        if (const auto field = owner && !id.empty() ? owner->findViewById<IFieldUI>(id) : nullptr) {
            child.removeChildren().append(Xml::textNode(field->sentText()));
            variables.set(child.name(), field->sentText());
        }
    }
}

void Model::transfer(HttpRequest request, Reader reader)
{
    // A listener may start this transfer from inside the callback of a finished one.
    std::erase_if(_transfers, [](const Ref<HttpTransfer>& earlier) {
        // Finished transfers are cleared out here, when the next one starts. One of them may be
        // the transfer whose callback is running, so it is handed over before the list drops its
        // reference.
        retainWhileGuarded(earlier);
        return !earlier->running();
    });
    HttpTransfer::Callbacks callbacks{
        .completed = [this, reader](const HttpResponse& response) { received(response, reader); },
        .failed = [this](const HttpFailure&) { dispatchEvent(ERROR); },
    };
    _transfers.push_back(make<HttpTransfer>(std::move(request), std::move(callbacks)));
}

void Model::received(const HttpResponse& response, Reader reader)
{
    // A listener may let go of the last other reference to this model during the event, so one is
    // held until the end.
    const Ref<Model> self(this);
    if (!response.succeeded())
        dispatchEvent(ERROR);
    else if (reader)
        dispatchEvent((this->*reader)(response.body) ? LOADED : ERROR);
}

bool Model::readXml(const std::string& body)
{
    const std::string reply = withoutDefaultNamespaces(body);
    Xml document = Xml::parse(decodeEscapedMarkup(decodeLineFeeds(reply)));
    // Decoding can spoil a good document, for instance when an escaped less-than sign in its text
    // becomes a bare one. The reply is then parsed just as it came.
    if (!document)
        document = Xml::parse(body);
    if (document)
        dataXML(document);
    return document.isElement();
}

bool Model::readJson(const std::string& body)
{
    return applyDecoded(parseJson(body));
}

bool Model::readRemoteResult(const std::string& body)
{
    return applyDecoded(Amf0::decodeResult(body));
}

bool Model::applyDecoded(const std::optional<Value>& reply)
{
    if (reply)
        dataAMF(*reply);
    return reply.has_value();
}

void Model::dataXML(const Xml& document)
{
    // With a path, the `model` element stands for the element that the path reaches.
    const Xml reached = followPath(document, _path);
    // Attributes of the model such as its address are not part of the schema, so they are left out
    // of the element used here.
    const Xml schema = _schema && !_path.empty() ? bare(_xml) : _schema;
    fillOwner(ownedByList() ? listData(reached, schema, _filter) : listValues(reached, schema));
}

void Model::dataAMF(const Value& value)
{
    // The whole reply is kept, before the path narrows it down.
    _amfData = value;
    const Value reached = followPath(value, _path);
    // Without a schema the owner gets the value as it was decoded. With one, a list has each
    // record mapped to a row, and a form has the value mapped once.
    if (!_schema) {
        fillOwner(reached);
    } else if (ownedByList()) {
        const Value rows = Value::list();
        for (const Value& record : reached)
            rows.append(parseAMFlist(record, _xml));
        fillOwner(rows);
    } else {
        fillOwner(parseAMFlist(reached, _xml));
    }
}

bool Model::ownedByList() const
{
    return page().as<UIList>() != nullptr;
}

void Model::fillOwner(const Value& data) const
{
    // The list is tried first. If the parent is gone, or is neither a list nor a form, the data is
    // dropped.
    if (const auto list = page().as<UIList>())
        list->data(data);
    else if (const auto form = page().as<UIForm>())
        form->data(data);
}

Ref<Sprite> Model::page() const
{
    return _parent.lock();
}

std::string Model::htmlDecode(std::string_view value)
{
    // The ampersand is decoded first, so text that was escaped twice is uncovered fully:
    // "&amp;lt;" turns into "&lt;" and then into a less-than sign.
    return decodeEscapedMarkup(replaceAll(decodeLineFeeds(value), "&amp;", "&"));
}

std::string Model::addSlashes(std::string_view value)
{
    return escapeJson(value);
}

}  // namespace zorcomponents
