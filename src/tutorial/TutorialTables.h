#pragma once

#include "foundation/tables/TableBase.h"

namespace tuskhold {

/// One step of the tutorial: it performs its event, and then waits until its touch condition is reported.
struct TutorialData {
    void Read(const TableRow& row);

    std::string Step; ///< The row's key.
    std::string ID;   ///< Its group: the flag that the group teaches, in eight digits.
    std::string Event;
    std::string Parameter1;
    std::string Parameter2;
    std::string HadTip; ///< The flags without which it does not run; "" for none.
    std::string PreCondition;
    std::string PreParamet1;
    std::string PreParamet2;
    std::string TouchCondition;
    std::string TouchParameter1;
    std::string TouchParameter2; ///< With any text here, the step finishes as soon as it starts.
    std::string Reward;
    std::string NextStep; ///< "" ends the chain.
    std::string TouchTip; ///< The flags that finishing it records; "" for none.
};

class TutorialTable : public TableBase<TutorialData> {
public:
    TutorialTable() = default;
    explicit TutorialTable(std::string_view content);

    /// The steps by group, both in file order. A group is entered at its first step.
    const IdMap<std::vector<TutorialData>>& Tasks() const { return tutorials; }

private:
    IdMap<std::vector<TutorialData>> tutorials;
};

/// One act of the theater.
struct TheaterData {
    void Read(const TableRow& row);

    bool EnanleCurtain = false;
    float CurtainAlpha = 0;
    std::string DialogID; ///< "" for an act without lines, which clears the stage and ends at once.
    float DelayTime = 0;
};

class TheaterTable : public TableBase<TheaterData> {
public:
    using TableBase::TableBase;
};

/// One line of a dialogue.
struct DialogData {
    void Read(const TableRow& row);

    std::string DialogID;
    std::string LocalizationID;
};

class DialogTable : public TableBase<DialogData> {
public:
    using TableBase::TableBase;

    /// The localization ids of a dialogue's lines, in file order.
    std::vector<std::string> Dialog(std::string_view id) const;
};

} // namespace tuskhold
