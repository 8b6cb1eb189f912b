/*
 * Shows one ground as built, for sale or locked, and handles its purchase. SetData fills in what
 * stays the same for a ground: colour, icon and price. CheckUnlock works out the rest from the
 * player data, so it has to run again whenever this ground or the one before it may have been
 * built. OnUnlock itself does not call it.
 */
#include "ui/popups/camp/ElementTrainingBase.h"

#include "boosts/achievements/AchievementManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/GameSystem.h"
#include "foundation/assets/AtlasStation.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/tables/EconomyTables.h"
#include "foundation/tables/LocalizationTable.h"
#include "simulation/training/TraingBaseObject.h"
#include "tutorial/TutorialSystem.h"
#include "ui/UIStation.h"
#include "ui/popups/options/PopupRate.h"

namespace tuskhold {
namespace {

/// A player who has just built one of these is in the mood to be asked for a rating.
constexpr std::array<std::string_view, 3> RatingGrounds{"T3", "T5", "T7"};
constexpr float RatingDelay = 1.5F;

const TrainingTable& Grounds() {
    return ResourceStation::LoadJson<TrainingTable>();
}

// The table is asked first, so an id it does not hold counts as not built and is never looked up
// in the player data.
bool IsBuilt(std::string_view id) {
    return Grounds().Contains(id) && PlayerDataSystem::Instance().GetTrainingValueState(id).IsUnlock;
}

void ShowPopupRate() {
    if (!PlayerPrefsSystem::ShowedPopupRate()) {
        // The callback captures nothing, so it does not depend on this row still existing when the
        // delay is over.
        Common::Timer(RatingDelay, [] { UIStation::Instance().AddToLine(eUI::Rate, &PopupRate::PupShow); });
    }
}

} // namespace

void ElementTrainingBase::Declare(Fields& fields) {
    UnlockRow::Declare(fields);
    fields.Required("ImageIconBG", imageIconBG);
    fields.Required("ImageIcon", imageIcon);
    fields.Required("TextTitle", textTitle);
    fields.Required("TextInfo", textInfo);
    fields.Required("ImageLock", imageLock);
    fields.Required("ImageTick", imageTick);
}

void ElementTrainingBase::SetData(std::string_view groundID) {
    id = groundID;
    imageIconBG->SetColor(Grounds().BGColor2(id));
    imageIcon->SetSprite(AtlasStation::GetSprite(eBundle::IconSpriteAtlas, Grounds().Icon(id)));
    SetCost(Grounds().UnlockCost(id));
}

void ElementTrainingBase::CheckUnlock() {
    const std::string& before = Grounds().UnlockID(id);
    // A ground marked UnlockNone waits for no other. For the rest, UnlockID names the ground that
    // must be built first.
    const bool isAvailable = before == TrainingTable::UnlockNone || IsBuilt(before);
    // Exactly one of the button, the tick and the lock is active. An available ground shows the
    // button or the tick, depending on IsUnlock, and any other shows only the lock.
    TransformUnlockButton().SetActive(isAvailable && !IsUnlock());
    imageTick->SetActive(isAvailable && IsUnlock());
    imageLock->SetActive(!isAvailable);
    textTitle->SetText(Localized(isAvailable ? Grounds().LocalName(id) : "Title_TrainingLock"));
    textInfo->SetText(Localized(isAvailable ? Grounds().LocalInfo(id) : "Content_TrainingLock"));
}

bool ElementTrainingBase::IsUnlock() const {
    return IsBuilt(id);
}

void ElementTrainingBase::OnUnlock() {
    // First, since the unlock saves the record, and the tutorial's flag has to be in it.
    TutorialSystem::Instance().DoneStep("UnlockFirstTraining");
    GameSystem::Instance().TraingBaseObject().UnlockTraining(id);
    AchievementManager::Instance().AddRecordValue(NowTitle(), eAchievementTypeContent::Build);
    if (std::ranges::count(RatingGrounds, id) > 0) {
        ShowPopupRate();
    }
}

eAchievementTypeTitle ElementTrainingBase::NowTitle() const {
    return TitleOfGround(id);
}

} // namespace tuskhold
