/*
 * Fills an emblem's texture layers from account emblem data. Apply walks uiEmblems, asks the
 * emblem for each layer's part by type, and the layer then picks the file for its own size.
 */
#include "ui/EmblemBaseUI.h"

#include "engine/FieldVisitor.h"
#include "engine/Texture.h"
#include "model/EmblemBase.h"
#include "model/Utility.h"
#include "ui/UILabel.h"
#include "ui/UITexture.h"
#include "ui/UIUtil.h"

namespace Unit {

void EmblemUI::SetEmblem(const EmblemData* data) {
    // Null keeps the old texture; Apply has already hidden the layer in that case.
    if (!data) return;
    // A size that is neither Small nor Large takes the wide file.
    const std::string& file = emblemSize == EmblemSize::Small   ? data->smallFile
                              : emblemSize == EmblemSize::Large ? data->largeFile
                                                                : data->wideFile;
    UIUtil::SetTexture(texture_emblem.get(), Manage::Utility::GetAccountEmblemTexture(file), false);
}

void EmblemUI::SetActive(bool active) { UIUtil::SetActive(texture_emblem.get(), active); }

void EmblemUI::Fields(engine::FieldVisitor& v) {
    v.Enum("emblemType", emblemType, EmblemTypeNames);
    v.Enum("emblemSize", emblemSize, EmblemSizeNames);
    v.Ref("texture_emblem", texture_emblem);
    v.Ref("label", label);
}

void EmblemBaseUI::Apply(const EmblemBase* emblem) {
    // A null emblem changes nothing: the layers keep their last look and are not hidden.
    if (!emblem) return;
    for (EmblemUI& layer : uiEmblems) {
        const EmblemData* data = emblem->Get(layer.emblemType);
        layer.SetActive(data != nullptr);
        layer.SetEmblem(data);
    }
}

void EmblemBaseUI::SetActiveAll(bool bActive) {
    for (EmblemUI& layer : uiEmblems) layer.SetActive(bActive);
}

void EmblemBaseUI::Fields(engine::FieldVisitor& v) {
    v.List("uiEmblems", uiEmblems, [](engine::FieldVisitor& f, EmblemUI& layer) { layer.Fields(f); });
}

}  // namespace Unit
