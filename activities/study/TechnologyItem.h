#pragma once

#include "activities/study/StudyItemBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace zeph {

// One exchange of "ui_shop": money for energy or gift boxes, or, for rows that ask for a video,
// coins after a rewarded video. The pop-up of the exchange grants it; only then is the price
// paid. The row's daily count limits the video exchange only: each watched video counts one, and
// once the count is reached no video is offered until the next day. The energy and box exchanges
// are never counted, so they show no count and are not limited.
class TechnologyItem : public StudyItemBase {
public:
    engine::Text* Name = nullptr;            // the item's name
    engine::Text* Price = nullptr;           // its price in coins
    engine::Button* BuyButton = nullptr;     // exchanges for money
    engine::Button* AdBuyButton = nullptr;   // exchanges after a video
    engine::Image* awardTypeIcon = nullptr;  // the item's picture

    // Shows the row and today's count; the price and buy button, or the video button.
    void Show() override;
    // The buy buttons: nothing once today's count is used up, a tip without enough money, else
    // the pop-up of the award (after a rewarded video for coins).
    void OnClickBuy();

protected:
    // Wires the buttons.
    void Awake() override;
    StudyTable Table() const override { return StudyTable::Shop; }

private:
    // True for the exchange paid by a video with a daily count.
    bool Counted() const;
    // True when the video exchange has used up today's count.
    bool Spent() const { return Counted() && DailyLimitReached(); }
    // Opens the award's pop-up; nothing for a type the exchange does not offer.
    void OfferAward();
    // The pop-up granted: pays the price and saves.
    void Granted();
    // The price in coins (a negative price counts as 0).
    std::int64_t PriceCoins() const;
};

}  // namespace zeph
