/*
 * Reads each shared data asset from its file at the first `Get`, and answers later calls from a
 * copy that the application holds.
 */
#include "foundation/assets/DataAssets.h"

#include "engine/scene/Fields.h"
#include "foundation/assets/ResourceStation.h"

namespace tuskhold {
namespace {

template <class T>
const T& ReadOnce(std::string_view name) {
    // The slot goes by type and not by `name`, so a type can stand for one file only.
    auto& asset = App().Get<std::optional<T>>();
    if (!asset) {
        T read;
        ReadField(FieldValue{ResourceStation::AssetBundleLoad<DataNode>(eBundle::DataAsset, name)}, read);
        // Stored once it is fully read; a read that throws leaves the slot empty for another try.
        asset = std::move(read);
    }
    return *asset;
}

} // namespace

const AnimationCurveAsset& AnimationCurveAsset::Get() {
    return ReadOnce<AnimationCurveAsset>("AnimationCurve");
}

void AnimationCurveAsset::Declare(Fields& fields) {
    fields.Required("PopupScale", PopupScale);
    fields.Required("PopupMoveUp", PopupMoveUp);
    fields.Required("PopupMoveDown", PopupMoveDown);
    fields.Required("Fly", Fly);
}

const SoundSourceAsset& SoundSourceAsset::Get() {
    return ReadOnce<SoundSourceAsset>("AudioSource");
}

void SoundSourceAsset::Declare(Fields& fields) {
    fields.Required("RollOffCurveGame3D", RollOffCurveGame3D);
}

} // namespace tuskhold
