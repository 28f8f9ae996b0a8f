#include "platform/QVSDKAndroidSettings.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/Files.h"
#include "engine/Xml.h"
#include "foundation/Debug.h"
#include "platform/QVSDK.h"
#include "platform/QVSDKSettings.h"

namespace Zelt::Platform {

namespace {

constexpr std::string_view kIndent = "  ";
constexpr std::string_view kNewLine = "\r\n";

// Puts `element` in place of the child of the same element name and `key` attribute, or after the
// last child when there is none.
void Replace(engine::XmlNode& parent, std::unique_ptr<engine::XmlNode> element,
             const std::function<const std::string*(const engine::XmlNode&)>& key) {
    const std::string* want = key(*element);
    for (const auto& child : parent.children()) {
        if (child->kind() != engine::XmlNode::Kind::Element || child->value() != element->value()) continue;
        const std::string* have = key(*child);
        if (want && have && *want == *have) {
            parent.ReplaceChild(std::move(element), child.get());
            return;
        }
    }
    parent.AppendChild(std::move(element));
}

void SetMetaData(engine::XmlNode& application, const std::string& androidNs, std::string_view name,
                 std::string value) {
    auto element = engine::XmlDocument::Element("meta-data");
    // Under the prefix the manifest gives the android namespace.
    const std::string prefix = application.PrefixOfNamespace(androidNs).value_or("");
    const std::string nameKey = prefix.empty() ? "name" : prefix + ":name";
    element->SetAttribute(nameKey, std::string(name));
    element->SetAttribute(prefix.empty() ? "value" : prefix + ":value", std::move(value));
    Replace(application, std::move(element), [&](const engine::XmlNode& e) { return e.Attribute(nameKey); });
}

void SetString(engine::XmlNode& resources, std::string_view name, std::string value) {
    auto element = engine::XmlDocument::Element("string");
    element->SetAttribute("name", std::string(name));
    element->SetAttribute("translatable", "false");
    element->SetInnerText(std::move(value));
    Replace(resources, std::move(element), [](const engine::XmlNode& e) { return e.Attribute("name"); });
}

std::string Text(const nlohmann::json& j) { return j.is_string() ? j.get<std::string>() : std::string(); }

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
    std::filesystem::create_directories(manifest.parent_path(), ec);
    const bool manifestWritten = UpdateManifest(manifest);
    const bool servicesWritten =
        UpdateGoogleServices(assetFolder / GoogleServicesXmlFile, assetFolder / GoogleServicesJsonFile);
    return manifestWritten && servicesWritten;
}

bool QVSDKAndroidSettings::UpdateManifest(const std::filesystem::path& fullPath) {
    std::optional<engine::XmlDocument> doc = engine::XmlDocument::Load(fullPath);
    engine::XmlNode* manifest = doc ? doc->Child("manifest") : nullptr;
    engine::XmlNode* application = manifest ? manifest->Child("application") : nullptr;
    if (!application) {
        Debug::LogError("Error parsing " + fullPath.string());
        return false;
    }
    const std::string androidNs = manifest->NamespaceOfPrefix("android");
    const QVSDKSettings& settings = QVSDKSettings::Instance();
    if (!settings.googleGameID.empty()) {
        SetMetaData(*application, androidNs, GoogleGameIDMetaDataName, "\\u003" + settings.googleGameID);
        SetMetaData(*application, androidNs, GoogleAppGameIDMetaDataName, settings.googleGameID);
    }
    if (!settings.facebookID.empty())
        SetMetaData(*application, androidNs, FacebookIDMetaDataName, "fb" + settings.facebookID);
    SetMetaData(*application, androidNs, BuildTypeMetaDataName, std::string(BuildTypeValue));
    return doc->Save(fullPath, kIndent, kNewLine);
}

bool QVSDKAndroidSettings::UpdateGoogleServices(const std::filesystem::path& fullPath,
                                                const std::filesystem::path& jsonPath) {
    const std::string jsonString = engine::Files::ReadAll(jsonPath).value_or("");
    const nlohmann::json json = nlohmann::json::parse(jsonString, nullptr, false);
    if (jsonString.empty() || !json.is_object()) {
        QVSDK::PushLog("[UpdateGoogleServices] jsonString error : " + jsonPath.string());
        return false;
    }
    std::optional<engine::XmlDocument> doc = engine::XmlDocument::Load(fullPath);
    engine::XmlNode* resources = doc ? doc->Child("resources") : nullptr;
    if (!resources) {
        QVSDK::PushLog("[UpdateGoogleServices] Error parsing " + fullPath.string());
        return false;
    }
    const std::string googleID = QVSDKSettings::Instance().googleGameID;
    const std::string projectID = ProjectId(json);
    const std::string googleApiKey = ApiKey(json);
    const std::string googleAppID = AppId(json);
    if (!googleID.empty()) {
        SetString(*resources, "gcm_defaultSenderId", googleID);
        QVSDK::PushLog("[UpdateGoogleServices] googleID : " + googleID);
    }
    if (!projectID.empty()) {
        SetString(*resources, "project_id", projectID);
        QVSDK::PushLog("[UpdateGoogleServices] projectID : " + projectID);
    }
    if (!googleApiKey.empty()) {
        SetString(*resources, "google_api_key", googleApiKey);
        QVSDK::PushLog("[UpdateGoogleServices] googleApiKey : ");
    }
    if (!googleAppID.empty()) {
        SetString(*resources, "google_app_id", googleAppID);
        QVSDK::PushLog("[UpdateGoogleServices] googleAppID : " + googleAppID);
    }
    return doc->Save(fullPath, kIndent, kNewLine);
}

}  // namespace Zelt::Platform
