#pragma once

#include "ui/widgets/UnlockRow.h"

namespace tuskhold {

class Image;
enum class eAchievementTypeTitle : std::uint8_t;

/// One ground in the training base's list: built, on sale, or still a secret.
class ElementTrainingBase : public UnlockRow {
public:
    void Declare(Fields& fields) override;

    void SetData(std::string_view groundID);

    /// Shows which of the three it is now.
    void CheckUnlock();

private:
    bool IsUnlock() const override;
    void OnUnlock() override;
    eAchievementTypeTitle NowTitle() const;

    Image* imageIconBG = nullptr;
    Image* imageIcon = nullptr;
    Text* textTitle = nullptr;
    Text* textInfo = nullptr;
    SceneObject* imageLock = nullptr;
    SceneObject* imageTick = nullptr;
    std::string id;
};

} // namespace tuskhold
