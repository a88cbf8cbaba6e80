/*
 * Runs two idle clocks and shows a marker when one passes the waiting time. Update searches for a
 * merge first, so that hint wins when both fall due in one frame, and each hint holds back while
 * the other is shown. The clocks are separate: a buy tap restarts only the buy clock, a drop only
 * the merge clock.
 */
#include "grid/GridHints.h"

#include "engine/scene/GameObject.h"
#include "grid/PackageItem.h"
#include "grid/PackageItemContainer.h"

#include <vector>

namespace zeph {

void GridHints::Init(engine::GameObject* mergeGuide, engine::GameObject* buyGuide,
                     int stopSeconds) {
    _mergeGuide = mergeGuide;
    _buyGuide = buyGuide;
    _stopSeconds = stopSeconds;
    _buyTime = 0;
    _mergeTime = 0;
    for (engine::GameObject* marker : {_mergeGuide, _buyGuide}) {
        if (marker) {
            marker->SetActive(false);
        }
    }
}

bool GridHints::Shown(const engine::GameObject* marker) {
    return marker && marker->ActiveSelf();
}

void GridHints::Update(float deltaTime) {
    UpdateCheckMergeGuide(deltaTime);
    UpdateMergeGuide(deltaTime);
    UpdateBuyGuide(deltaTime);
}

void GridHints::OnBuyTap() {
    if (_buyGuide) {
        _buyGuide->SetActive(false);
    }
    _buyTime = 0;
}

void GridHints::OnDrop() {
    if (_mergeGuide) {
        _mergeGuide->SetActive(false);
    }
    _mergeTime = 0;
}

void GridHints::UpdateCheckMergeGuide(float deltaTime) {
    if (!_mergeGuide || Shown(_mergeGuide)) {
        return;
    }
    _mergeTime += deltaTime;
    // The clock has already advanced, so time spent behind the buy hint still counts.
    if (Shown(_buyGuide) || _mergeTime < static_cast<float>(_stopSeconds)) {
        return;
    }
    const std::vector<PackageItem*>& cells = PackageItemContainer::Instance().Cells();
    // Writing i + 1 < size keeps an empty list from wrapping the unsigned size. Levels 3, 5, 3, 5
    // give the pair at 0 and 2; without a pair the search repeats next frame.
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
        if (cells[i]->CurrentType != ItemType::Item) {
            continue;
        }
        for (std::size_t j = i + 1; j < cells.size(); ++j) {
            if (cells[j]->CurrentType == ItemType::Item && cells[j]->Level == cells[i]->Level) {
                _from = cells[i]->Transform().Position();
                _to = cells[j]->Transform().Position();
                _mergeGuide->Transform().SetPosition(_from);
                _mergeGuide->SetActive(true);
                return;
            }
        }
    }
}

void GridHints::UpdateMergeGuide(float deltaTime) {
    if (!Shown(_mergeGuide)) {
        return;
    }
    engine::RectTransform& hand = _mergeGuide->Transform();
    const float step = kHandSpeed * deltaTime;
    const engine::Vec2 d = _to - hand.Position();
    const float distance = d.Length();
    // At 200 units per second a 0.02 s frame moves the hand 4 units. When the step would
    // overshoot, or the hand is already there, it jumps back to the start, which also avoids
    // dividing by a zero distance.
    if (distance > 0 && step <= distance) {
        hand.SetPosition(hand.Position() + d * (step / distance));
    } else {
        hand.SetPosition(_from);
    }
}

void GridHints::UpdateBuyGuide(float deltaTime) {
    if (!_buyGuide || Shown(_buyGuide)) {
        return;
    }
    _buyTime += deltaTime;
    if (Shown(_mergeGuide) || _buyTime < static_cast<float>(_stopSeconds)) {
        return;
    }
    // A full grid passes false here, so the marker stays hidden and the test repeats next frame.
    _buyGuide->SetActive(PackageItemContainer::Instance().CheckPackageEmpty());
}

}  // namespace zeph
