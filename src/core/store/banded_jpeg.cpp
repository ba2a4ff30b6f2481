/*
 * Encodes a picture as one baseline JPEG by cutting it into horizontal bands, compressing each
 * with libjpeg as a complete file and splicing the coded data together. The splice works because a
 * decoder resets its colour predictions and starts on a fresh byte at a restart marker, just as it
 * does at the start of a scan. Threads share the source rows and an atomic band counter, and each
 * band writes only its own slots of the result vectors. Joining begins after the threads have
 * ended, and one failed or differing band makes the whole result empty.
 */
#include "core/store/banded_jpeg.h"

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstring>
#include <thread>
#include <vector>

extern "C" {
#include <jerror.h>
#include <jpeglib.h>
}

namespace ovanta::core {

namespace {

// 4:2:0 sampling: one unit of the encoding is 16 by 16 pixels.
constexpr int kUnitSide = 16;
// The restart interval is stored in two bytes, so a band can span no more units than this.
constexpr int kMaxRestartInterval = 65535;

// The manager must stay the first member: libjpeg hands back a pointer to it, which jumpOnError
// casts to the whole struct.
struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg does not expect error_exit to return, and its default one ends the process. The jump
// lands at the setjmp in encodeBand, which frees the compressor.
void jumpOnError(j_common_ptr compressor) {
    std::longjmp(reinterpret_cast<ErrorJump*>(compressor->err)->jump, 1);
}

// Replaces the default handler, which prints warnings to stderr.
void quietly(j_common_ptr, int) {}

// The encoder writes straight into the band's vector, sized once for the usual case: no
// buffer that grows by copies and no copy of the finished band.
struct VectorDestination {
    // First member for the same reason as in ErrorJump: the callbacks cast compressor->dest back
    // to this struct.
    jpeg_destination_mgr manager;
    std::vector<unsigned char>* out;
    std::size_t firstSize;
};

void startVector(j_compress_ptr compressor) {
    auto* self = reinterpret_cast<VectorDestination*>(compressor->dest);
    self->out->resize(self->firstSize);
    self->manager.next_output_byte = self->out->data();
    self->manager.free_in_buffer = self->out->size();
}

// Called when the buffer is full. The whole vector then counts as written, whatever free_in_buffer
// says, so 4096 full bytes become 8192 and writing goes on at offset 4096.
boolean growVector(j_compress_ptr compressor) {
    auto* self = reinterpret_cast<VectorDestination*>(compressor->dest);
    const std::size_t used = self->out->size();
    bool grown = true;
    try {
        self->out->resize(used * 2);
    } catch (...) {
        grown = false;
    }
    // The error exit jumps: it is taken outside the handler, with no exception active.
    if (!grown) {
        compressor->err->msg_code = JERR_OUT_OF_MEMORY;
        (*compressor->err->error_exit)(reinterpret_cast<j_common_ptr>(compressor));
    }
    // The resize may have moved the storage, so the write position is taken anew from data().
    self->manager.next_output_byte = self->out->data() + used;
    self->manager.free_in_buffer = self->out->size() - used;
    // FALSE would ask libjpeg to suspend the output, which the row loop in encodeBand does not
    // handle.
    return TRUE;
}

// Cuts off the unwritten tail: 8192 bytes with 3000 free become 5192. readLayout relies on this,
// as it expects the end-of-image marker in the last two bytes.
void endVector(j_compress_ptr compressor) {
    auto* self = reinterpret_cast<VectorDestination*>(compressor->dest);
    self->out->resize(self->out->size() - self->manager.free_in_buffer);
}

// One band as a JPEG file of its own. No C++ object is made between the jump's set-up and the
// end of the encoding.
bool encodeBand(const PictureRows& picture, int top, int bottom, int quality,
                std::vector<unsigned char>& out) {
    jpeg_compress_struct compressor;
    ErrorJump error;
    // Zeroed so that jpeg_destroy_compress finds a null memory manager, and does nothing, if
    // creation itself fails and jumps.
    std::memset(&compressor, 0, sizeof compressor);
    // jpeg_std_error fills in every handler, so the two replacements must come after it.
    compressor.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jumpOnError;
    error.manager.emit_message = quietly;
    // A quarter of the raw rows holds most pictures' bands at the highest quality.
    VectorDestination destination{
        {},
        &out,
        std::max<std::size_t>(
            std::size_t(picture.width) * std::size_t(bottom - top) * std::size_t(picture.bytesPerPixel) / 4,
            4096)};
    destination.manager.init_destination = startVector;
    destination.manager.empty_output_buffer = growVector;
    destination.manager.term_destination = endVector;
    // Returns 0 when set up and 1 when jumpOnError comes back here. It must precede the first
    // libjpeg call that can fail.
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&compressor);
        out.clear();
        return false;
    }
    jpeg_create_compress(&compressor);
    compressor.dest = &destination.manager;
    compressor.image_width = JDIMENSION(picture.width);
    compressor.image_height = JDIMENSION(bottom - top);
    compressor.input_components = picture.bytesPerPixel;
    compressor.in_color_space = picture.bytesPerPixel == 4 ? JCS_EXT_BGRX : JCS_EXT_BGR;
    // Reads in_color_space, so that is set first. The defaults give YCbCr with 2 by 2 chroma
    // sampling, which is where the 16-pixel unit comes from.
    jpeg_set_defaults(&compressor);
    // TRUE keeps the quantisation values within 8 bits, as baseline JPEG requires.
    jpeg_set_quality(&compressor, quality, TRUE);
    jpeg_start_compress(&compressor, TRUE);
    while (compressor.next_scanline < compressor.image_height) {
        // next_scanline counts inside the band: with top at 384, scanline 5 is picture row 389.
        // libjpeg only reads the row, which makes the const_cast harmless.
        JSAMPROW row = const_cast<JSAMPROW>(picture.row(top + int(compressor.next_scanline)));
        jpeg_write_scanlines(&compressor, &row, 1);
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);
    return true;
}

// Offsets into a band's file. 0 means not found, since the start-of-image marker occupies that
// place.
struct BandLayout {
    std::size_t frameHeader = 0;  // where the SOF0 segment starts
    std::size_t scanHeader = 0;   // where the SOS segment starts
    std::size_t scanData = 0;     // where the entropy-coded data starts
};

// The segments of one band's file up to its scan; false when it is not as expected.
bool readLayout(const std::vector<unsigned char>& file, BandLayout& layout) {
    // Skips the two-byte start-of-image marker.
    std::size_t at = 2;
    while (at + 4 <= file.size() && file[at] == 0xFF) {
        const unsigned char marker = file[at + 1];
        // The big-endian length counts its own two bytes but not the marker, hence the 2 added for
        // each step: a segment at 20 with length 67 is followed by one at 89.
        const std::size_t length = (std::size_t(file[at + 2]) << 8) | file[at + 3];
        // Only a baseline frame header is noted; a file with another kind keeps 0 here and is
        // refused at its scan.
        if (marker == 0xC0) layout.frameHeader = at;
        if (marker == 0xDA) {
            layout.scanHeader = at;
            layout.scanData = at + 2 + length;
            return layout.frameHeader != 0 && layout.scanData + 2 <= file.size() &&
                   file[file.size() - 2] == 0xFF && file.back() == 0xD9;
        }
        at += 2 + length;
    }
    return false;
}

}  // namespace

QByteArray encodeJpegInBands(const QImage& picture, int quality, int threads) {
    const std::optional<PictureRows> rows = imageRows(picture);
    return rows ? encodeJpegInBands(*rows, quality, threads) : QByteArray();
}

QByteArray encodeJpegInBands(const PictureRows& picture, int quality, int threads) {
    if (picture.isNull() || (picture.bytesPerPixel != 3 && picture.bytesPerPixel != 4)) return {};
    // Rounded up, so a partly filled unit at the edge counts: 1000 pixels make 63 units.
    const int unitsPerRow = (picture.width + kUnitSide - 1) / kUnitSide;
    const int unitRows = (picture.height + kUnitSide - 1) / kUnitSide;
    threads = std::max(1, threads);
    // An even share per thread, capped by the restart interval. For 4000 by 3000 pixels and 8
    // threads there are 250 units per row and 188 unit rows: the share is 24, the cap 262, so
    // bands are 384 pixels high and there are 8 of them.
    int bandUnitRows = std::min((unitRows + threads - 1) / threads, kMaxRestartInterval / unitsPerRow);
    // Happens when a single unit row exceeds the largest interval.
    if (bandUnitRows < 1) return {};
    const int bandHeight = bandUnitRows * kUnitSide;
    const int bands = (picture.height + bandHeight - 1) / bandHeight;

    std::vector<std::vector<unsigned char>> files(static_cast<std::size_t>(bands));
    // char and not bool: vector<bool> packs its elements into shared words, which threads could
    // not write independently.
    std::vector<char> encoded(static_cast<std::size_t>(bands), 0);
    std::atomic<int> next{0};
    const auto work = [&] {
        // The atomic increment gives each band to exactly one thread, also when the interval cap
        // makes more bands than threads.
        for (int band = next++; band < bands; band = next++) {
            const int top = band * bandHeight;
            encoded[std::size_t(band)] =
                encodeBand(picture, top, std::min(picture.height, top + bandHeight), quality, files[band]);
        }
    };
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread takes bands too.
    for (int i = 1; i < std::min(threads, bands); ++i) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();

    std::vector<BandLayout> layouts(static_cast<std::size_t>(bands));
    for (int band = 0; band < bands; ++band) {
        if (!encoded[std::size_t(band)] || !readLayout(files[band], layouts[band])) return {};
        // Every band must carry the same tables as the first, or the joined file lies.
        const BandLayout& first = layouts[0];
        const BandLayout& own = layouts[band];
        // The comparison leaves out the two height bytes at offset 5 of the frame header, because
        // the last band may be shorter than the others.
        if (own.scanHeader != first.scanHeader || own.frameHeader != first.frameHeader ||
            std::memcmp(files[band].data(), files[0].data(), first.frameHeader + 5) != 0 ||
            std::memcmp(files[band].data() + first.frameHeader + 7, files[0].data() + first.frameHeader + 7,
                        first.scanData - first.frameHeader - 7) != 0)
            return {};
    }

    const BandLayout& first = layouts[0];
    QByteArray out;
    // Enough for the whole file: each band's end marker gives way to a restart marker or the final
    // end marker, and the interval segment adds 6 bytes.
    qsizetype size = qsizetype(first.scanData) + 8;
    for (int band = 0; band < bands; ++band) size += qsizetype(files[band].size() - layouts[band].scanData);
    out.reserve(size);
    out.append(reinterpret_cast<const char*>(files[0].data()), qsizetype(first.scanHeader));
    // Replaces the first band's height by the picture's, high byte first: 3000 is stored as 0x0B,
    // 0xB8.
    out[qsizetype(first.frameHeader + 5)] = char(picture.height >> 8);
    out[qsizetype(first.frameHeader + 6)] = char(picture.height & 0xFF);
    // Units per full band, 250 x 24 = 6000 in the example above, stored as 0x17, 0x70. The segment
    // has to stand before the scan it governs; a shorter last band is allowed.
    const int interval = unitsPerRow * bandUnitRows;
    const char restartInterval[] = {char(0xFF), char(0xDD), 0, 4, char(interval >> 8), char(interval & 0xFF)};
    out.append(restartInterval, sizeof restartInterval);
    out.append(reinterpret_cast<const char*>(files[0].data() + first.scanHeader),
               qsizetype(first.scanData - first.scanHeader));
    for (int band = 0; band < bands; ++band) {
        const std::vector<unsigned char>& file = files[band];
        const std::size_t start = layouts[band].scanData;
        // The band's coded data without its end-of-image marker; a restart marker joins the next.
        out.append(reinterpret_cast<const char*>(file.data() + start), qsizetype(file.size() - 2 - start));
        if (band + 1 < bands) {
            out.append(char(0xFF));
            // Restart markers run from 0xD0 to 0xD7 and start over, so band 8 is followed by 0xD0
            // again.
            out.append(char(0xD0 + band % 8));
        }
    }
    out.append(char(0xFF));
    out.append(char(0xD9));
    return out;
}

}  // namespace ovanta::core
