#pragma once
#include <string>

// What the stadium presentation shows of a park.
struct StadiumInfoData {
    std::string name;  // for the data authors
    std::string regionName;
    int seatCount = 0;
    float penceL = 0.0f;  // fence distances, metres from home plate
    float penceC = 0.0f;
    float penceR = 0.0f;
    float length = 0.0f;
    int home = 0;           // home dugout: 0 on the first-base side, any other value the third-base side
    std::string szInitial;  // initial letters
    bool isDome = false;
};

// Paths of the park's home-run effects and boards.
struct StadiumDisplayData {
    std::string HRFlashPath;
    std::string HRFirePath;
    std::string displayPath;
    std::string timePath;
};

// The park's lens flares; "0", "-" or an empty path means none.
struct StadiumLensFlareData {
    std::string path_day;
    std::string path_night;
    int changeInning = 0;  // the inning at which day turns to night

    bool isDayPath() const { return IsPath(path_day); }
    bool isNightPath() const { return IsPath(path_night); }
    bool isValid() const { return isDayPath() || isNightPath(); }

  private:
    static bool IsPath(const std::string& path) { return !path.empty() && path != "0" && path != "-"; }
};

// Nothing yet; every park carries one.
struct StadiumDirtyData {};

// One park of the stadium table.
struct StadiumData {
    int TID = 0;
    int nameStringTID = 0;  // string id of the shown name
    std::string resource;   // name of the park's model object in the stadium scene
    std::string icon;
    bool isUsed = false;  // the park can be played in
    StadiumInfoData info;
    StadiumDisplayData display;
    StadiumLensFlareData lens;
    StadiumDirtyData dirty;
};
