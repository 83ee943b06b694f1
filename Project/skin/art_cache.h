#pragma once
// A file cache of drawn pictures, so that the built-in art is drawn once per program
// build rather than at every start. Raw pixels behind a key: a key that differs, or a
// file that is short or damaged, reads as nothing and the caller draws again.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

using ArtImages = std::vector<std::vector<QImage>>;

ArtImages loadArtCache(const QString& path, const QByteArray& key);
// Atomic; a cache that cannot be written is simply not kept.
void saveArtCache(const QString& path, const QByteArray& key, const ArtImages& images);
