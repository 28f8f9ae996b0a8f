/*
 * Writes the game's platform ids into the Android project: the manifest's meta-data entries and
 * the string resources of the Google services. UpdateAndroidSettings runs both parts, and each
 * loads an XML file, replaces or adds elements, then saves the file as a whole. The ids come from
 * QVSDKSettings and, for the services, also from a JSON file, which has to be an object before the
 * XML is touched. An id that is empty or not found leaves its existing element as it is. The XML
 * files must already exist with their root elements, since nothing here creates them.
 */
#include "platform/QVSDKAndroidSettings.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>
#include <system_error>

#include "engine/Files.h"
#include "engine/Log.h"
#include "platform/QVSDK.h"
#include "platform/QVSDKSettings.h"

namespace Zelt::Platform {

namespace {

// The files keep the layout the Android tools write: two spaces a level, CRLF line ends, no break
// after the last line.
std::optional<pugi::xml_document> Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::Files::ReadAll(file);
    if (!text) return std::nullopt;
    std::optional<pugi::xml_document> doc(std::in_place);
    // The default flags drop the declaration and comments; both are asked for so that saving does
    // not lose them.
    if (!doc->load_buffer(text->data(), text->size(),
                          pugi::parse_default | pugi::parse_declaration | pugi::parse_comments))
        return std::nullopt;
    return doc;
}

bool Save(const pugi::xml_document& doc, const std::filesystem::path& file) {
    std::ostringstream out;
    // The declaration read by Load is a node and is still written; the flag only stops pugixml
    // adding one of its own.
    doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    std::string text;
    // The writer ends lines with a bare \n, which becomes \r\n here; the final break, two
    // characters by then, is cut off.
    for (char c : out.str()) {
        if (c == '\n') text += '\r';
        text += c;
    }
    if (text.ends_with("\r\n")) text.resize(text.size() - 2);
    return engine::Files::WriteAtomic(file, text);
}

// The prefix an xmlns attribute of the node or an ancestor gives the uri (empty: the default
// namespace), or none.
std::optional<std::string> PrefixOfNamespace(pugi::xml_node node, std::string_view uri) {
    // Climbs from the node to the root, so the nearest declaration wins. With xmlns:android bound
    // to the uri the answer is "android".
    for (; node; node = node.parent())
        for (pugi::xml_attribute a : node.attributes()) {
            const std::string_view name = a.name();
            if (a.value() != uri) continue;
            if (name == "xmlns") return std::string();
            if (name.starts_with("xmlns:")) return std::string(name.substr(6));
        }
    return std::nullopt;
}

// The reverse search: the uri bound to a prefix, or an empty string when neither the node nor an
// ancestor binds it.
std::string NamespaceOfPrefix(pugi::xml_node node, const std::string& prefix) {
    const std::string name = "xmlns:" + prefix;
    for (; node; node = node.parent())
        if (pugi::xml_attribute a = node.attribute(name.c_str())) return a.value();
    return {};
}

// Puts a new child element in place of the child of the same element name whose `key` attribute
// has that value, or after the last child when there is none.
pugi::xml_node Replace(pugi::xml_node parent, const char* element, const std::string& key,
                       std::string_view value) {
    // Only the first match is replaced, at its own place in the order. The new element starts with
    // no attributes, so the caller has to set all of them, the key included.
    for (pugi::xml_node child : parent.children(element)) {
        if (child.attribute(key.c_str()).value() != value) continue;
        pugi::xml_node fresh = parent.insert_child_before(element, child);
        // The loop's current child goes away here, so the method has to return at once.
        parent.remove_child(child);
        return fresh;
    }
    return parent.append_child(element);
}

void SetMetaData(pugi::xml_node application, const std::string& androidNs, std::string_view name,
                 const std::string& value) {
    // Under the prefix the manifest gives the android namespace.
    const std::string prefix = PrefixOfNamespace(application, androidNs).value_or("");
    // The prefix "android" gives the keys "android:name" and "android:value"; no prefix gives the
    // bare names.
    const std::string nameKey = prefix.empty() ? "name" : prefix + ":name";
    const std::string valueKey = prefix.empty() ? "value" : prefix + ":value";
    pugi::xml_node element = Replace(application, "meta-data", nameKey, name);
    element.append_attribute(nameKey.c_str()).set_value(std::string(name).c_str());
    element.append_attribute(valueKey.c_str()).set_value(value.c_str());
}

void SetString(pugi::xml_node resources, std::string_view name, const std::string& value) {
    pugi::xml_node element = Replace(resources, "string", "name", name);
    element.append_attribute("name").set_value(std::string(name).c_str());
    element.append_attribute("translatable").set_value("false");
    element.text().set(value.c_str());
}

// A missing or non-string value becomes empty, which UpdateGoogleServices takes as nothing to
// write.
std::string Text(const nlohmann::json& j) { return j.is_string() ? j.get<std::string>() : std::string(); }

// Reads client[0].api_key[0].current_key. Each level's type is checked first, because value()
// throws on anything but an object; a gap gives an empty string.
std::string ApiKey(const nlohmann::json& j) {
    const nlohmann::json* client =
        j.contains("client") && j["client"].is_array() && !j["client"].empty() ? &j["client"][0] : nullptr;
    if (!client || !client->is_object()) return {};
    auto keys = client->find("api_key");
    if (keys == client->end() || !keys->is_array() || keys->empty() || !(*keys)[0].is_object()) return {};
    return Text((*keys)[0].value("current_key", nlohmann::json()));
}

std::string AppId(const nlohmann::json& j) {
    const nlohmann::json* client =
        j.contains("client") && j["client"].is_array() && !j["client"].empty() ? &j["client"][0] : nullptr;
    if (!client || !client->is_object()) return {};
    auto info = client->find("client_info");
    if (info == client->end() || !info->is_object()) return {};
    return Text(info->value("mobilesdk_app_id", nlohmann::json()));
}

std::string ProjectId(const nlohmann::json& j) {
    auto info = j.find("project_info");
    if (info == j.end() || !info->is_object()) return {};
    return Text(info->value("project_id", nlohmann::json()));
}

}  // namespace

bool QVSDKAndroidSettings::UpdateAndroidSettings(const std::filesystem::path& assetFolder) {
    const std::filesystem::path manifest = assetFolder / AndroidManifestFile;
    std::error_code ec;
    // Errors go into ec and are not thrown; a folder that could not be made shows up when the
    // manifest fails to load.
    std::filesystem::create_directories(manifest.parent_path(), ec);
    // Both results are taken before they are joined, so a failed manifest does not keep the
    // services file from being updated.
    const bool manifestWritten = UpdateManifest(manifest);
    const bool servicesWritten =
        UpdateGoogleServices(assetFolder / GoogleServicesXmlFile, assetFolder / GoogleServicesJsonFile);
    return manifestWritten && servicesWritten;
}

bool QVSDKAndroidSettings::UpdateManifest(const std::filesystem::path& fullPath) {
    std::optional<pugi::xml_document> doc = Load(fullPath);
    pugi::xml_node manifest = doc ? doc->child("manifest") : pugi::xml_node();
    pugi::xml_node application = manifest.child("application");
    if (!application) {
        engine::Log::Error("Error parsing " + fullPath.string());
        return false;
    }
    const std::string androidNs = NamespaceOfPrefix(manifest, "android");
    const QVSDKSettings& settings = QVSDKSettings::Instance();
    if (!settings.googleGameID.empty()) {
        SetMetaData(application, androidNs, GoogleGameIDMetaDataName, "\\u003" + settings.googleGameID);
        SetMetaData(application, androidNs, GoogleAppGameIDMetaDataName, settings.googleGameID);
    }
    if (!settings.facebookID.empty())
        SetMetaData(application, androidNs, FacebookIDMetaDataName, "fb" + settings.facebookID);
    SetMetaData(application, androidNs, BuildTypeMetaDataName, std::string(BuildTypeValue));
    return Save(*doc, fullPath);
}

bool QVSDKAndroidSettings::UpdateGoogleServices(const std::filesystem::path& fullPath,
                                                const std::filesystem::path& jsonPath) {
    const std::string jsonString = engine::Files::ReadAll(jsonPath).value_or("");
    // With exceptions off, bad JSON gives a discarded value, which is_object turns down.
    const nlohmann::json json = nlohmann::json::parse(jsonString, nullptr, false);
    if (jsonString.empty() || !json.is_object()) {
        QVSDK::PushLog("[UpdateGoogleServices] jsonString error : " + jsonPath.string());
        return false;
    }
    std::optional<pugi::xml_document> doc = Load(fullPath);
    pugi::xml_node resources = doc ? doc->child("resources") : pugi::xml_node();
    if (!resources) {
        QVSDK::PushLog("[UpdateGoogleServices] Error parsing " + fullPath.string());
        return false;
    }
    const std::string googleID = QVSDKSettings::Instance().googleGameID;
    const std::string projectID = ProjectId(json);
    const std::string googleApiKey = ApiKey(json);
    const std::string googleAppID = AppId(json);
    if (!googleID.empty()) {
        SetString(resources, "gcm_defaultSenderId", googleID);
        QVSDK::PushLog("[UpdateGoogleServices] googleID : " + googleID);
    }
    if (!projectID.empty()) {
        SetString(resources, "project_id", projectID);
        QVSDK::PushLog("[UpdateGoogleServices] projectID : " + projectID);
    }
    if (!googleApiKey.empty()) {
        SetString(resources, "google_api_key", googleApiKey);
        // The key's value is left out of the log.
        QVSDK::PushLog("[UpdateGoogleServices] googleApiKey : ");
    }
    if (!googleAppID.empty()) {
        SetString(resources, "google_app_id", googleAppID);
        QVSDK::PushLog("[UpdateGoogleServices] googleAppID : " + googleAppID);
    }
    return Save(*doc, fullPath);
}

}  // namespace Zelt::Platform
