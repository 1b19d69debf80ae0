// Work on a memory card that may wait, for another launcher's lock or another program's hold, runs on a thread of its
// own: the frame starts it, draws its dialog meanwhile, and takes over what it found. Closing waits for it.
#include <chrono>
#include <thread>
#include <utility>

#include "app/app.h"
#include "platform/clock.h"

namespace zrvstock {
namespace {

void begin(App& app, CardJob job) {
    CardWorkState& work = app.cardWork;
    work.waits = std::make_shared<WaitWatch>();
    work.startedAt = clockSeconds();
    work.task.start([run = std::move(job.work), waits = work.waits](const std::stop_token&) {
        const WatchWaits watching{waits};
        return run();
    });
    work.cards.beginChange();
    if (job.shown || work.closeAsked) app.modal = Modal::CardWork;
    work.current = std::move(job);
}

}  // namespace

void App::startCardJob(CardJob job) {
    if (!cardWork.task.pending()) return begin(*this, std::move(job));
    if (!cardWork.next) {
        if (job.shown) modal = Modal::CardWork;
        cardWork.next = std::move(job);
        return;
    }
    if (job.shown) {
        setStatus("The launcher is still working on a memory card: try again once it has finished.",
                  ui::ThemeSlot::Warning);
    }
}

void App::pollCardWork() {
    std::optional<CardJobResult> found = cardWork.task.take();
    if (!found) return;
    ++cardWork.ended;
    cardWork.cards.endChange();
    if (modal == Modal::CardWork) modal = Modal::None;
    cardWork.waits.reset();
    const auto finish = std::exchange(cardWork.current.finish, {});
    if (finish) finish(*this, std::move(*found));
    if (cardWork.next) begin(*this, *std::exchange(cardWork.next, std::nullopt));
}

void App::finishCardWork() {
    constexpr std::chrono::milliseconds kLook{5};
    while (cardWork.running()) {
        std::this_thread::sleep_for(kLook);
        pollCardWork();
    }
}

bool App::closingWaitsForCardWork() {
    cardWork.closeAsked = cardWork.running();
    if (cardWork.closeAsked) modal = Modal::CardWork;
    return cardWork.closeAsked;
}

}  // namespace zrvstock
