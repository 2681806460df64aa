#pragma once

#include <json/value.h>

#include <functional>
#include <memory>
#include <string>

#include "bench/ServerSide.h"

/// The tests' sample catalog, whose pictures are named by files beside it.
Json::Value sampleCatalog();
/// Makes its lists of apps and offers that long, repeating their entries under names, packages and keys of
/// their own.
void lengthen(Json::Value& catalog, int apps, int offers);

/// Gives the file to serve for a picture that the sample names.
using PictureChoice = std::function<std::shared_ptr<const PictureFile>(const std::string& sampleName)>;
/// Serves every picture of the catalog from the shelf, each under a URL of its own.
void shelvePictures(Json::Value& catalog, PictureShelf& shelf, const PictureChoice& choose);
/// The sample's own pictures.
PictureChoice samplePictures();
