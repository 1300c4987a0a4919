#include "log_service.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "number_text.h"

namespace vendrel {

std::string TimeText(const LocalTime& time) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
  return text;
}

std::string LogService::Number(double value) const { return WithDecimalSymbol(FormatNumber(value)); }

std::string LogService::SingleNumber(float value) const { return WithDecimalSymbol(FormatSingle(value)); }

std::string LogService::WithDecimalSymbol(std::string text) const {
  if (decimalSymbol_.empty() || decimalSymbol_ == ".") return text;
  return PointToLocale(text, decimalSymbol_);
}

LogService::LogService(Host& host, const Clock& clock, std::filesystem::path programFolder)
    : host_(host), clock_(clock), programFolder_(std::move(programFolder)) {}

LogService::~LogService() { Close(); }

void LogService::Close() {
  if (file_ == nullptr) return;
  // What an older log of the same minute held beyond this one goes now.
  if (std::fflush(file_) == 0) {
    if (const long written = std::ftell(file_); written >= 0) {
      [[maybe_unused]] const int ignored = ::ftruncate(fileno(file_), written);
    }
  }
  std::fclose(file_);
  file_ = nullptr;
}

bool LogService::Open() {
  const LocalTime now = clock_.Now();
  path_ = programFolder_ / ("quillalog " + std::to_string(now.day) + "-" + std::to_string(now.hour) +
                            "-" + std::to_string(now.minute) + ".log");
  // An older log of the same minute is written over from its start and cut to length when
  // this one closes: emptying it first makes the file system write it out, which takes
  // longer than a whole run's logging.
  const int descriptor = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor < 0) return false;
  file_ = ::fdopen(descriptor, "wb");
  if (file_ == nullptr) ::close(descriptor);
  return file_ != nullptr;
}

bool LogService::WriteLine(std::string_view text) {
  std::string line = "[" + TimeText(clock_.Now()) + "] ";
  line.append(text);
  line.append("\r\n");
  return std::fwrite(line.data(), 1, line.size(), file_) == line.size() && std::fflush(file_) == 0;
}

void LogService::Log(std::string_view text, bool slow, bool onlyLogFile, bool notCompiling) {
  if (file_ == nullptr) {
    if (!Open()) {
      host_.Yield();
      return;
    }
    Log("Vendrel Log File", false, true);
  }
  if (slow && !detailedStatus_) return;
  if ((notCompiling || logEnabled_) && !WriteLine(text)) {
    host_.Yield();
    return;
  }
  if (!onlyLogFile) {
    host_.SetStatus(text);
    host_.Yield();
  }
}

}  // namespace vendrel
