#include "framework/PictureDownload.h"

#include <fmt/core.h>

#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "framework/Spinner.h"

using namespace engine;

namespace {
constexpr int kLongestSide = 4096;
constexpr std::size_t kLongestName = 255;
constexpr float kSpinnerSpeed = 270;
constexpr Color kPressedTint{166, 166, 166};
}  // namespace

PictureDownload* PictureDownload::addTo(Node& widget, std::string url, Size shownSize, Receiver receiver) {
    return widget.add(make<PictureDownload>(std::move(url), shownSize, std::move(receiver)),
                      {.at = widget.size().centre(), .z = 10});
}

PictureDownload::PictureDownload(std::string url, Size shownSize, Receiver receiver)
    : url_(std::move(url)), shownSize_(shownSize), receiver_(std::move(receiver)) {}

std::string PictureDownload::fileName(const std::string& url) {
    const std::string name = url.substr(url.rfind('/') + 1);
    const auto isOdd = [](unsigned char c) { return c < ' ' || c == 0x7F || c == '\\'; };
    const bool safe = !name.empty() && name != "." && name != ".." && name.size() <= kLongestName &&
                      std::ranges::none_of(name, isOdd);
    return safe ? name : fmt::format("picture-{:016x}.png", std::hash<std::string>{}(url));
}

void PictureDownload::init() {
    spinner_ = add(make<Spinner>(kSpinnerSpeed));
    retryMenu_ = add(make<Menu>());
    retryMenu_->add(MenuItem::create("images/refresh_img.png", "images/refresh_img.png", [this] { start(); }))
        ->pressed()
        .setTint(kPressedTint);
    start();
}

void PictureDownload::start() {
    spinner_->setVisible(true);
    retryMenu_->setVisible(false);
    // Decoded and saved on the transfer's thread, so that no frame waits on what a server sent.
    auto image = std::make_shared<std::optional<Image>>();
    const auto decode = [image, path = Director::instance().writablePath() / fileName(url_)](
                            const std::string& body, const std::stop_token&) {
        *image = Image::decodeUntrusted(body, kLongestSide);
        if (*image && !(*image)->save(path)) image->reset();
        return image->has_value();
    };
    transfer_ =
        HttpClient::instance().send({.url = url_, .prepare = decode}, [this, image](const auto& response) {
            onImageDownLoaded(response.succeeded ? std::move(*image) : std::nullopt);
        });
}

void PictureDownload::onImageDownLoaded(const std::optional<Image>& image) {
    if (!image) return fail();
    // Shown from memory, not from the file: another URL that ends alike may overwrite that.
    const Picture picture = Director::instance().view().canvas().upload(*image, url_);
    const auto fit = [](float wanted, float actual) { return wanted > 0 ? wanted / actual : 1; };
    parent()->setScale(
        {fit(shownSize_.width, picture.size().width), fit(shownSize_.height, picture.size().height)});
    spinner_->setVisible(false);
    receiver_(picture);
}

void PictureDownload::fail() {
    spinner_->setVisible(false);
    retryMenu_->setVisible(true);
}
