/*
 * Runs the updater of an Android project's manifest and Google services resource file on real
 * files in a temporary folder. A test sets the ids in the SDK settings, writes its input files,
 * calls the updater and compares the result, either as a list of meta-data entries or as the exact
 * text. Input that cannot be parsed must be reported both in the engine's log and in the
 * plug-in's, with the file left untouched. The settings and the recorded calls are shared between
 * tests, so the fixture clears them on the way out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>
#include <string>

#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "platform/QVSDKAndroidSettings.h"
#include "platform/QVSDKSettings.h"
#include "sdk/PlatformPlugin.h"
#include "tests/support/World.h"

namespace {

using sdk::PlatformPlugin;
using Zelt::Platform::QVSDKAndroidSettings;
using Zelt::Platform::QVSDKSettings;

constexpr const char* kAndroid = "http://schemas.android.com/apk/res/android";

// It already holds a BUILD_TYPE entry with an old value and also a comment, so a test can see one
// replaced and the other kept.
const std::string kManifest =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\" package=\"com.game\">\n"
    "  <!-- the player's activity -->\n"
    "  <application android:label=\"Game\">\n"
    "    <activity android:name=\"Main\"/>\n"
    "    <meta-data android:name=\"BUILD_TYPE\" android:value=\"old\"/>\n"
    "  </application>\n"
    "</manifest>\n";

const std::string kResources =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n"
    "  <string name=\"project_id\" translatable=\"false\">old</string>\n</resources>\n";

// The updater takes three values from here: the project id, the app id and the API key. The key
// has a text of its own so that it can be searched for in the logs.
const std::string kServices = R"({
  "project_info": {"project_id": "field-7"},
  "client": [{"client_info": {"mobilesdk_app_id": "1:42:android:ab"},
              "api_key": [{"current_key": "AIzaSECRET"}]}]
})";

// Offers short ways to set the ids, to write and read files below the data folder and to look at
// what the updater left behind.
class QVSDKAndroidSettingsTest : public testsupport::WorldTest {
  protected:
    QVSDKAndroidSettingsTest() { PlatformPlugin::Reset(); }
    ~QVSDKAndroidSettingsTest() override {
        // The text is removed before the reload; the other way round, the settings would take this
        // test's ids along into the next one.
        engine::Resources::RemoveText("QVSDK_Settings");
        QVSDKSettings::Reload();
        PlatformPlugin::Reset();
    }

    // The ids are joined into the JSON as they are, so they must not contain quotes or
    // backslashes. An empty id stands for one that is not set.
    void UseIds(const std::string& google, const std::string& facebook) {
        engine::Resources::AddText(
            "QVSDK_Settings", "{\"googleGameID\": \"" + google + "\", \"facebookID\": \"" + facebook + "\"}");
        QVSDKSettings::Reload();
    }

    std::filesystem::path Write(std::string_view relative, const std::string& text) {
        std::filesystem::path file = data.path() / relative;
        // The relative names contain folders, and a new data folder has none of them yet.
        std::filesystem::create_directories(file.parent_path());
        engine::Files::WriteAtomic(file, text);
        return file;
    }

    std::string Read(std::string_view relative) {
        // A missing file reads as an empty text, so the two cannot be told apart here.
        return engine::Files::ReadAll(data.path() / relative).value_or("");
    }

    // The application's meta-data values by their android name, in order.
    std::vector<std::pair<std::string, std::string>> MetaData() {
        const std::string text = Read(QVSDKAndroidSettings::AndroidManifestFile);
        pugi::xml_document doc;
        std::vector<std::pair<std::string, std::string>> out;
        // A file that does not parse gives an empty list, which then fails the comparison in the
        // calling test.
        if (!doc.load_buffer(text.data(), text.size())) return out;
        pugi::xml_node manifest = doc.child("manifest");
        // pugixml does not resolve namespaces, so the attributes below are found by their literal
        // prefix and the prefix's address is checked apart. An ASSERT could not stand here, as it
        // needs a function that returns nothing.
        EXPECT_STREQ(manifest.attribute("xmlns:android").value(), kAndroid);
        for (pugi::xml_node c : manifest.child("application").children("meta-data"))
            out.emplace_back(c.attribute("android:name").value(), c.attribute("android:value").value());
        return out;
    }

    // What the plug-in's log was given.
    static std::string PluginLog() {
        // Only the calls that carry log lines are joined, one to a line and in their order, so a
        // test can search them all at once.
        std::string log;
        for (const PlatformPlugin::Call& call : PlatformPlugin::calls())
            if (call.method == "javaPushLog") log += std::get<std::string>(call.args.at(0)) + "\n";
        return log;
    }

    testsupport::TempDataDir data;
};

TEST_F(QVSDKAndroidSettingsTest, WithoutIdsOnlyTheBuildTypeIsWrittenAndTwoRunsLeaveOneEntryPerName) {
    UseIds("", "");
    Write(QVSDKAndroidSettings::AndroidManifestFile, kManifest);
    const std::filesystem::path manifest = data.path() / QVSDKAndroidSettings::AndroidManifestFile;
    ASSERT_TRUE(QVSDKAndroidSettings::UpdateManifest(manifest));
    // The second run works on the first one's output. An updater that appended without looking for
    // the name would leave two entries.
    ASSERT_TRUE(QVSDKAndroidSettings::UpdateManifest(manifest));
    using Entries = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(MetaData(), (Entries{{"BUILD_TYPE", std::string(QVSDKAndroidSettings::BuildTypeValue)}}));
    const std::string text = Read(QVSDKAndroidSettings::AndroidManifestFile);
    // The whole text is compared because the form counts too: line ends become CR LF, a closed tag
    // gets a space before its slash, the comment stays and no line end follows the last tag.
    EXPECT_EQ(
        text,
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
        "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\" package=\"com.game\">\r\n"
        "  <!-- the player's activity -->\r\n"
        "  <application android:label=\"Game\">\r\n"
        "    <activity android:name=\"Main\" />\r\n"
        "    <meta-data android:name=\"BUILD_TYPE\" android:value=\"engine\" />\r\n"
        "  </application>\r\n"
        "</manifest>");
}

TEST_F(QVSDKAndroidSettingsTest, TheIdsBecomeTheirMetaDataValues) {
    UseIds("123456", "789");
    Write(QVSDKAndroidSettings::AndroidManifestFile, kManifest);
    ASSERT_TRUE(
        QVSDKAndroidSettings::UpdateManifest(data.path() / QVSDKAndroidSettings::AndroidManifestFile));
    ASSERT_TRUE(
        QVSDKAndroidSettings::UpdateManifest(data.path() / QVSDKAndroidSettings::AndroidManifestFile));
    using Entries = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(MetaData(), (Entries{{"BUILD_TYPE", "engine"},
                                   {"com.google.android.gms.games.APP_ID", "\\u003123456"},
                                   {"com.google.android.gms.appstate.APP_ID", "123456"},
                                   {"com.facebook.sdk.ApplicationId", "fb789"}}));
}

TEST_F(QVSDKAndroidSettingsTest, EscapedTextSurvivesAndNoDeclarationIsAdded) {
    UseIds("", "7");
    Write(QVSDKAndroidSettings::AndroidManifestFile,
          "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
          "<application android:label=\"A &amp; B &lt;1&gt; &quot;q&quot;\"><string>x &amp; y "
          "&#65;&#x42;</string>"
          "</application></manifest>");
    ASSERT_TRUE(
        QVSDKAndroidSettings::UpdateManifest(data.path() / QVSDKAndroidSettings::AndroidManifestFile));
    using Entries = std::vector<std::pair<std::string, std::string>>;
    // Neither entry was in this file, so both are appended and the build type comes last. The
    // empty Google id adds no entry.
    EXPECT_EQ(MetaData(), (Entries{{"com.facebook.sdk.ApplicationId", "fb7"},
                                   {"BUILD_TYPE", std::string(QVSDKAndroidSettings::BuildTypeValue)}}));
    // Text is decoded on reading and escaped again only where needed: &gt; comes back as a plain
    // sign, &#65;&#x42; as AB, while &amp;, &lt; and the quotes inside an attribute stay escaped.
    // The nested elements get their own indented lines.
    EXPECT_EQ(Read(QVSDKAndroidSettings::AndroidManifestFile),
              "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\">\r\n"
              "  <application android:label=\"A &amp; B &lt;1> &quot;q&quot;\">\r\n"
              "    <string>x &amp; y AB</string>\r\n"
              "    <meta-data android:name=\"com.facebook.sdk.ApplicationId\" android:value=\"fb7\" />\r\n"
              "    <meta-data android:name=\"BUILD_TYPE\" android:value=\"engine\" />\r\n"
              "  </application>\r\n"
              "</manifest>");
}

TEST_F(QVSDKAndroidSettingsTest, AMalformedFileIsReportedAndLeftAsItWas) {
    // Both ids are set, so there would be entries to write; an unchanged file is therefore due to
    // the refusal.
    UseIds("123456", "789");
    const std::string broken = "<manifest><application></manifest>";
    const std::string noApplication = "<manifest/>";
    const std::filesystem::path manifest = Write(QVSDKAndroidSettings::AndroidManifestFile, broken);
    const std::filesystem::path resources = Write(QVSDKAndroidSettings::GoogleServicesXmlFile, broken);
    // The JSON is a good one, so the failure below can only come from the broken XML.
    const std::filesystem::path json = Write(QVSDKAndroidSettings::GoogleServicesJsonFile, kServices);
    engine::LogCapture log;
    EXPECT_FALSE(QVSDKAndroidSettings::UpdateManifest(manifest));
    EXPECT_FALSE(QVSDKAndroidSettings::UpdateGoogleServices(resources, json));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error parsing " + manifest.string()));
    EXPECT_NE(PluginLog().find("[UpdateGoogleServices] Error parsing " + resources.string()),
              std::string::npos);
    EXPECT_EQ(Read(QVSDKAndroidSettings::AndroidManifestFile), broken);
    EXPECT_EQ(Read(QVSDKAndroidSettings::GoogleServicesXmlFile), broken);

    // None of these can be updated: no application element, no content, no markup, an attribute
    // without quotes and a comment that never ends. The elements are spelled as std::string
    // because a braced list has to have one type.
    for (const std::string& text : {noApplication, std::string(), std::string("just text"),
                                    std::string("<manifest><application x=1/></manifest>"),
                                    std::string("<manifest><application/><!-- open")}) {
        Write(QVSDKAndroidSettings::AndroidManifestFile, text);
        EXPECT_FALSE(QVSDKAndroidSettings::UpdateManifest(manifest)) << text;
        EXPECT_EQ(Read(QVSDKAndroidSettings::AndroidManifestFile), text);
    }
}

TEST_F(QVSDKAndroidSettingsTest, AnEmptyOrBrokenJsonChangesNothing) {
    UseIds("123456", "");
    const std::filesystem::path resources = Write(QVSDKAndroidSettings::GoogleServicesXmlFile, kResources);
    // An empty file and one cut off after a key both fail, and the resource file must stay the
    // same to the byte.
    for (const std::string json : {"", "{\"project_info\": "}) {
        const std::filesystem::path file = Write(QVSDKAndroidSettings::GoogleServicesJsonFile, json);
        EXPECT_FALSE(QVSDKAndroidSettings::UpdateGoogleServices(resources, file));
        EXPECT_EQ(Read(QVSDKAndroidSettings::GoogleServicesXmlFile), kResources);
    }
    EXPECT_NE(PluginLog().find("[UpdateGoogleServices] jsonString error : "), std::string::npos);
}

TEST_F(QVSDKAndroidSettingsTest, TheJsonsStringsAreWrittenAndTheApiKeyIsNeverLogged) {
    UseIds("123456", "");
    Write(QVSDKAndroidSettings::AndroidManifestFile, kManifest);
    Write(QVSDKAndroidSettings::GoogleServicesXmlFile, kResources);
    Write(QVSDKAndroidSettings::GoogleServicesJsonFile, kServices);
    engine::LogCapture log;
    // This entry point takes the project's folder and finds the three files by their fixed
    // relative names, so all of them have to be written first.
    EXPECT_TRUE(QVSDKAndroidSettings::UpdateAndroidSettings(data.path()));
    // The existing project_id is replaced where it stands and the other three are appended. The
    // sender id is the Google id from the settings; the rest comes from the JSON.
    EXPECT_EQ(Read(QVSDKAndroidSettings::GoogleServicesXmlFile),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<resources>\r\n"
              "  <string name=\"project_id\" translatable=\"false\">field-7</string>\r\n"
              "  <string name=\"gcm_defaultSenderId\" translatable=\"false\">123456</string>\r\n"
              "  <string name=\"google_api_key\" translatable=\"false\">AIzaSECRET</string>\r\n"
              "  <string name=\"google_app_id\" translatable=\"false\">1:42:android:ab</string>\r\n"
              "</resources>");
    const std::string pluginLog = PluginLog();
    EXPECT_NE(pluginLog.find("[UpdateGoogleServices] googleID : 123456"), std::string::npos);
    EXPECT_NE(pluginLog.find("[UpdateGoogleServices] projectID : field-7"), std::string::npos);
    // The line for the key is still written, but its value must not follow. The two checks at the
    // end look for that value in both logs, since a line can reach either.
    EXPECT_NE(pluginLog.find("[UpdateGoogleServices] googleApiKey : "), std::string::npos);
    EXPECT_NE(pluginLog.find("[UpdateGoogleServices] googleAppID : 1:42:android:ab"), std::string::npos);
    EXPECT_EQ(pluginLog.find("AIzaSECRET"), std::string::npos);
    for (const engine::LogLine& line : log.lines())
        EXPECT_EQ(line.text.find("AIzaSECRET"), std::string::npos);
}

TEST_F(QVSDKAndroidSettingsTest, AMissingManifestFolderIsMadeAndReported) {
    UseIds("", "");
    engine::LogCapture log;
    // The folder is created on the way, but there is still no manifest in it to parse, so the call
    // reports an error and returns false.
    EXPECT_FALSE(QVSDKAndroidSettings::UpdateAndroidSettings(data.path()));
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / "Plugins/Android"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error parsing "));
}

}  // namespace
