#pragma once

#include "activities/study/StudyItemBase.h"
#include "player/BookItemState.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zeph {

class BookItemStateUnderStudy;

// One timed study of "ui_technology": its earning, its length and today's count, and one state
// object per BookItemState (only the item's state is shown). Starting (after a rewarded video for
// rows that ask for one) counts the study and records its start; the countdown object turns the
// item collectable when the time is up; collecting opens the reward pop-up, and the item can be
// studied again once the pop-up has granted. Every two seconds the state is shown again from the
// record.
class BookItem : public StudyItemBase {
public:
    std::vector<engine::GameObject*> StateGos;  // one object per state, by state number
    engine::Button* StudyBtn = nullptr;         // starts a study
    engine::Button* CanReward = nullptr;        // collects the reward
    engine::Text* desc = nullptr;               // the item's description
    engine::Text* totalTime = nullptr;          // the study's length
    engine::Text* earningValue = nullptr;       // the amount earned
    engine::Image* EarningIcon = nullptr;       // the item's picture
    engine::Image* awardTypeIcon = nullptr;     // the kind of award
    engine::Image* ADIcon = nullptr;            // marks a study that needs a video
    BookItemStateUnderStudy* _BookItemStateUnderStudy = nullptr;  // the countdown

    float stateTimer = 0;        // seconds since the state was last shown
    float stateUpdateCd = 2.0f;  // seconds between two showings of the state from the record

    // Shows the row, its count and the state of its record.
    void Show() override;
    // Shows only the object of `state` and stores it in the record (saved when it changes).
    void SetState(BookItemState state);
    // The state shown.
    BookItemState State() const { return _bookItemState; }
    // The study button: a tip when today's studies are used up, else the study starts (after a
    // rewarded video for rows that ask for one).
    void OnClickStudy();
    // The collect button: opens the reward pop-up (or, beyond the day's count, only marks the
    // item collected).
    void OnClickReward();
    // When the current study started, in seconds since 1970 (0 without a record).
    double StartSeconds() const;

protected:
    // Wires the buttons.
    void Awake() override;
    // Shows the state from the record every stateUpdateCd seconds.
    void Update(float deltaTime) override;
    StudyTable Table() const override { return StudyTable::Technology; }

private:
    // Counts the study, records its start and starts the countdown; nothing unless the item
    // waits for a study and today's count allows one.
    void BeginStudy();
    // The pop-up granted: the item can be studied again.
    void RewardTaken();
    // The state stored in the record (WaitStudy for a number outside the states).
    BookItemState StoredState() const;

    BookItemState _bookItemState = BookItemState::WaitStudy;  // the state shown
};

}  // namespace zeph
