#include "framework/PictureDownload.h"

#include <fmt/core.h>

#include <cmath>
#include <new>

#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "framework/Spinner.h"

using namespace engine;

namespace {
constexpr int kLongestSide = 4096;
constexpr std::size_t kLongestName = 255;
constexpr float kSpinnerSpeed = 270;
constexpr Color kPressedTint{166, 166, 166};
/// How far rounding may leave a product of floats above the whole number of pixels that it stands for.
constexpr float kSliver = 1e-3f;
}  // namespace

PictureDownload* PictureDownload::addTo(Node& widget, std::string url, Size shownSize, Receiver receiver) {
    auto* download = widget.add(make<PictureDownload>(std::move(url), shownSize, std::move(receiver)),
                                {.at = widget.size().centre(), .z = 10});
    download->start();
    return download;
}

PictureDownload::PictureDownload(std::string url, Size shownSize, Receiver receiver)
    : url_(std::move(url)), shownSize_(shownSize), receiver_(std::move(receiver)) {
    // Held at the pixels that it covers on this screen, and kept among those lately shown by them too.
    const float pixelsPerUnit = Director::instance().view().pixelsPerUnit();
    const auto pixels = [&](float units) {
        return static_cast<int>(std::ceil(units * pixelsPerUnit - kSliver));
    };
    fitWidth_ = pixels(shownSize_.width);
    fitHeight_ = pixels(shownSize_.height);
    shownKey_ = fmt::format("{}x{} {}", fitWidth_, fitHeight_, url_);
}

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
}

void PictureDownload::start() try {
    if (const auto shown = Director::instance().recentPictures().find(shownKey_)) return show(*shown);
    spinner_->setVisible(true);
    retryMenu_->setVisible(false);
    // Decoded at the size that it covers, and saved as it came, on the transfer's thread, so that no frame
    // waits on what a server sent.
    auto image = std::make_shared<std::optional<Image>>();
    const auto decode = [image, fitWidth = fitWidth_, fitHeight = fitHeight_,
                         path = Director::instance().writablePath() / fileName(url_)](
                            const std::string& body, const std::stop_token& stop) {
        *image = Image::decodeUntrusted(body, {.longestSide = kLongestSide,
                                               .fitWidth = fitWidth,
                                               .fitHeight = fitHeight,
                                               .growToFit = true,
                                               .stop = stop});
        if (*image && (stop.stop_requested() || !replaceFile(path, body))) image->reset();
        return image->has_value();
    };
    transfer_ = HttpClient::instance().send(
        {.url = url_, .redirects = HttpRequest::Redirects::AFew, .prepare = decode},
        [this, image](const auto& response) {
            onImageDownLoaded(response.succeeded ? std::move(*image) : std::nullopt);
        });
} catch (const std::bad_alloc&) {
    // Memory ran out before the transfer was under way: it fails as one that reached no server.
    fail();
}

void PictureDownload::onImageDownLoaded(const std::optional<Image>& image) {
    if (!image) return fail();
    // Shown from memory, not from the file: another URL that ends alike may overwrite that.
    const Picture picture = Director::instance().view().canvas().upload(*image, url_);
    if (!picture.texture) return fail();
    Director::instance().recentPictures().keep(shownKey_, picture);
    show(picture);
}

void PictureDownload::show(const Picture& picture) {
    const auto fit = [](float wanted, float actual) { return wanted > 0 ? wanted / actual : 1; };
    parent()->setScale(
        {fit(shownSize_.width, picture.size().width), fit(shownSize_.height, picture.size().height)});
    spinner_->setVisible(false);
    retryMenu_->setVisible(false);
    receiver_(picture);
}

void PictureDownload::fail() {
    spinner_->setVisible(false);
    retryMenu_->setVisible(true);
}
