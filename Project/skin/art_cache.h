#pragma once
// A file cache of drawn pictures, so that the built-in art is drawn once per program
// build rather than at every start. Raw pixels behind a key and a checksum. The cache is
// used only when it holds exactly the lists and picture sizes asked for, its pixels match
// the checksum and nothing follows them; anything else reads as nothing and the caller
// draws again.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

using ArtImages = std::vector<std::vector<QImage>>;
// The size of every picture, list by list.
using ArtShape = std::vector<std::vector<QSize>>;

ArtShape shapeOf(const ArtImages& images);

// Empty unless the file is a whole cache of `key` with exactly `shape`.
ArtImages loadArtCache(const QString& path, const QByteArray& key, const ArtShape& shape);
// Atomic; a cache that cannot be written is simply not kept.
void saveArtCache(const QString& path, const QByteArray& key, const ArtImages& images);
