/*
 * Fills the tutorial's row types from named columns and offers two views by group: tutorial steps
 * collected once at construction, dialogue lines gathered on each request.
 */
#include "tutorial/TutorialTables.h"

namespace tuskhold {

// The column names must match the table's headings letter for letter, including spellings such as
// "PreParamet1".
void TutorialData::Read(const TableRow& row) {
    row.Column("Step", Step);
    row.Column("ID", ID);
    row.Column("Event", Event);
    row.Column("Parameter1", Parameter1);
    row.Column("Parameter2", Parameter2);
    row.Column("HadTip", HadTip);
    row.Column("PreCondition", PreCondition);
    row.Column("PreParamet1", PreParamet1);
    row.Column("PreParamet2", PreParamet2);
    row.Column("TouchCondition", TouchCondition);
    row.Column("TouchParameter1", TouchParameter1);
    row.Column("TouchParameter2", TouchParameter2);
    row.Column("Reward", Reward);
    row.Column("NextStep", NextStep);
    row.Column("TouchTip", TouchTip);
}

TutorialTable::TutorialTable(std::string_view content) : TableBase(content) {
    for (const std::string& key : GetListID()) {
        const TutorialData& step = Row(key);
        // The first row with a new `ID` creates its group, and later ones append, so a group's
        // rows need not be adjacent. The key is stored in the copy.
        tutorials[step.ID].emplace_back(step).Step = key;
    }
}

void TheaterData::Read(const TableRow& row) {
    row.Column("EnanleCurtain", EnanleCurtain);
    row.Column("CurtainAlpha", CurtainAlpha);
    row.Column("DialogID", DialogID);
    row.Column("DelayTime", DelayTime);
}

void DialogData::Read(const TableRow& row) {
    row.Column("DialogID", DialogID);
    row.Column("LocalizationID", LocalizationID);
}

// Scans the whole table, and an unknown id gives an empty list.
std::vector<std::string> DialogTable::Dialog(std::string_view id) const {
    std::vector<std::string> lines;
    for (const std::string& key : GetListID()) {
        if (const DialogData& line = Row(key); line.DialogID == id) {
            lines.push_back(line.LocalizationID);
        }
    }
    return lines;
}

} // namespace tuskhold
