#pragma once

#include "base/EventDispatcher.h"
#include "base/Value.h"
#include "platform/net/HttpTransfer.h"
#include "zorcomponents/Namespace.h"

#include <optional>
#include <string>
#include <vector>

namespace zorcomponents {

/// Binds a form or a list to data outside the program. A `model` element loads XML or JSON, or calls a remote method,
/// and fills its owner; a `sendModel` element sends the texts of a form's components.
class Model : public EventDispatcher {
public:
    static constexpr std::string_view LOADED = "dataLoaded";
    static constexpr std::string_view ERROR = "dataError";

    /// Either element may be null. One with an `action` loads or sends at once.
    void construct(Sprite* parent, const Xml& xml, const Xml& sendXml = {});

    /// Repeats the last kind of load.
    void refresh();

    /// An empty address stands for the stored one. A request that is given is kept, and used by all later loads.
    void loadXML(std::string_view url = "", const std::optional<HttpRequest>& request = {});
    void loadJSON(std::string_view url = "", const std::optional<HttpRequest>& request = {});

    /// Calls a remote method, with no arguments or with exactly four. A `connection` supplies the headers and limits
    /// of the call.
    void loadAMF(std::string_view url = "", std::string_view service = "", const Value& parameters = {},
                 const std::optional<HttpRequest>& connection = {});

    /// The actions "sendAndLoadXML" and "sendAndLoadJSON" apply the reply like a load.
    void sendURL(std::string_view url = "", std::string_view action = "",
                 const std::optional<HttpRequest>& request = {});

    /// What a send would carry: the filled template, or the encoded form variables.
    std::string sendData(std::string_view sendBy = "");

    /// Each applies a reply to the owner.
    virtual void dataXML(const Xml& document);
    virtual void dataAMF(const Value& value);

    /// The last decoded reply, before the path was followed.
    Value dataAMF() const { return _amfData; }

    Ref<Sprite> page() const;

    /// Turns a written "\n" into a line feed and decodes XML's five entities, "&amp;" first.
    static std::string htmlDecode(std::string_view value);

    /// The text as the body of a JSON string.
    static std::string addSlashes(std::string_view value);

protected:
    Xml _xml;
    Xml _schema;
    Xml _sendSchema;
    Weak<Sprite> _parent;
    std::string _url;
    std::string _sendUrl;
    std::string _sendBy = "xml";
    std::string _service;
    std::string _path;
    std::string _action;
    std::string _filter;
    Value _amfData;
    std::optional<HttpRequest> _request;

private:
    /// Applies a reply's body; false when it cannot be read.
    using Reader = bool (Model::*)(const std::string& body);

    void readModel(const Xml& xml);
    void readSendModel(const Xml& xml);
    void load(std::string_view url, const std::optional<HttpRequest>& request, Reader reader);
    void transfer(HttpRequest request, Reader reader);
    void received(const HttpResponse& response, Reader reader);
    bool readXml(const std::string& body);
    bool readJson(const std::string& body);
    bool readRemoteResult(const std::string& body);
    bool applyDecoded(const std::optional<Value>& reply);
    void substitute(const Xml& element, const Value& variables) const;
    bool ownedByList() const;
    void fillOwner(const Value& data) const;

    std::vector<Ref<HttpTransfer>> _transfers;
};

}  // namespace zorcomponents
