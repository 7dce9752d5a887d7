#include "core/file.h"

#include <algorithm>
#include <cstring>

CReadAheadBuffer::CReadAheadBuffer(Source source, UINT blockSize)
    : source_(std::move(source)), block_(std::max<UINT>(blockSize, 1)) {}

bool CReadAheadBuffer::Refill() {
  pos_ = end_ = 0;
  end_ = source_(block_.data(), static_cast<UINT>(block_.size()));
  return end_ > 0;
}

bool CReadAheadBuffer::ReadLine(std::string& line) {
  std::string_view view;
  const bool read = ReadLineView(view);
  line.assign(view);
  return read;
}

bool CReadAheadBuffer::ReadLineViewAcrossBlocks(std::string_view& line) {
  line = {};
  if (pos_ == end_) {
    if (!Refill()) return false;
    return ReadLineView(line);
  }
  const char* start = block_.data() + pos_;
  const std::size_t available = end_ - pos_;
  // The line goes on in the next block, or is the last one and has no line end.
  spill_.assign(start, available);
  pos_ = end_;
  lastLineUnended_ = true;
  while (Refill()) {
    const char* next = block_.data();
    const void* lineFeed = std::memchr(next, '\n', end_);
    if (!lineFeed) {
      spill_.append(next, end_);
      pos_ = end_;
      continue;
    }
    const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - next);
    spill_.append(next, length);
    pos_ = length + 1;
    // The CR may have come at the end of the previous block, so look at the line itself.
    if (!spill_.empty() && spill_.back() == '\r') spill_.pop_back();
    lastLineUnended_ = false;
    break;
  }
  line = spill_;
  return true;
}

UINT CReadAheadBuffer::ReadLineInto(char* buffer, UINT maxChars) {
  if (!buffer || maxChars == 0) AfxThrowInvalidArgException();
  UINT count = 0;
  while (count + 1 < maxChars) {
    if (pos_ == end_ && !Refill()) break;
    char ch = block_[pos_++];
    if (ch == '\r') {
      if (pos_ == end_) Refill();
      if (pos_ < end_ && block_[pos_] == '\n') {
        ++pos_;
        ch = '\n';
      }
    }
    buffer[count++] = ch;
    if (ch == '\n') break;
  }
  buffer[count] = '\0';
  return count;
}

UINT CReadAheadBuffer::Read(void* buffer, UINT count) {
  if (count > 0 && !buffer) AfxThrowInvalidArgException();
  char* out = static_cast<char*>(buffer);
  UINT done = 0;
  while (done < count) {
    if (pos_ == end_) {
      const UINT left = count - done;
      if (left >= block_.size()) {
        // A large read goes straight to the source rather than through the block.
        const UINT n = source_(out + done, left);
        if (n == 0) break;
        done += n;
        continue;
      }
      if (!Refill()) break;
    }
    const std::size_t n = std::min<std::size_t>(end_ - pos_, count - done);
    std::memcpy(out + done, block_.data() + pos_, n);
    pos_ += n;
    done += static_cast<UINT>(n);
  }
  return done;
}
