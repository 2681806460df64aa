#pragma once

#include "engine/io/HttpClient.h"
#include "engine/media/Image.h"
#include "engine/media/Picture.h"
#include "engine/scene/Node.h"

/// Fetches a picture and saves it among the downloads, as it came. Meanwhile it is a spinner, and after a
/// failure a button that tries again. Once it is destroyed, no reply reaches it. A picture lately shown at
/// the same size is shown again at once, from memory.
class PictureDownload final : public engine::Node {
public:
    using Receiver = std::function<void(engine::Picture)>;

    /// Starts at once, in the middle of `widget`, and scales the widget so that the picture covers
    /// `shownSize`; a side of 0 stays unscaled. The picture is held shrunk or grown to the pixels that it
    /// covers.
    static PictureDownload* addTo(engine::Node& widget, std::string url, engine::Size shownSize,
                                  Receiver receiver);
    PictureDownload(std::string url, engine::Size shownSize, Receiver receiver);

    void stopResponseCallBack() { transfer_.cancel(); }

    /// The last part of the URL if that is a safe name for a file, else one made from the whole URL.
    static std::string fileName(const std::string& url);

private:
    void init() override;
    void start();
    /// Nothing when the download failed or its picture was refused.
    void onImageDownLoaded(const std::optional<engine::Image>& image);
    void show(const engine::Picture& picture);
    void fail();

    std::string url_;
    engine::Size shownSize_;
    int fitWidth_ = 0;
    int fitHeight_ = 0;
    std::string shownKey_;
    Receiver receiver_;
    engine::Node* spinner_ = nullptr;
    engine::Node* retryMenu_ = nullptr;
    engine::HttpTransfer transfer_;
};
