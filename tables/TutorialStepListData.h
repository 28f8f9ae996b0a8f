#pragma once
#include <memory>
#include <vector>

#include "tables/TutorialStepData.h"

// The steps of one tutorial in file order (never sorted).
class TutorialStepListData {
  public:
    int tID = 0;
    std::vector<std::shared_ptr<TutorialStepData>> lstData;

    int Count() const { return static_cast<int>(lstData.size()); }
    // The step at the index, or null past the end.
    TutorialStepData* Item(int index) const {
        return index >= 0 && index < Count() ? lstData[index].get() : nullptr;
    }
    // The first step of that number, or null.
    TutorialStepData* Find(int step) const {
        for (const auto& data : lstData)
            if (data->stepNo == step) return data.get();
        return nullptr;
    }
    // Appends the step unless that same record is already listed.
    void Add(std::shared_ptr<TutorialStepData> data) {
        for (const auto& listed : lstData)
            if (listed == data) return;
        lstData.push_back(std::move(data));
    }
};
