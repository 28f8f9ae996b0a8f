#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableBase.h"

// One material of a costume part: the mesh and material slot it dresses, its shader and the
// shader's texture names, colours and values in the current layout (8, 8, 18).
struct PartsMaterialData {
    int TID = 0;
    std::string name;
    int quality = 0;
    std::string mesh;
    int materialIndex = 0;
    std::string material;
    std::string shader;
    std::vector<std::string> textures;
    std::vector<int> colors;
    std::vector<float> values;
};

// The costume parts' materials by TID, rows in file order. The file starts with its layout
// version ("Ver.1": 41 columns a row; "Ver.0": 39), and rows of an old layout are converted while
// they are read. A file of an unknown version loads nothing.
class PartsMaterialTBL : public TableBase<PartsMaterialTBL> {
  public:
    static const TableInfo info;

    std::map<int, std::vector<PartsMaterialData>> dicData;

    bool LoadData(std::string_view path, std::string_view file);
    void Destroy() { dicData.clear(); }
    int count() const { return static_cast<int>(dicData.size()); }

    // The TID's rows, or null.
    static const std::vector<PartsMaterialData>* GetData(int tid);
    static const std::map<int, std::vector<PartsMaterialData>>& GetDicData() { return Inst().dicData; }
};
