/*
 * Covers how cameras are described and chosen, and how the scanner's background thread hands over
 * its results. The first tests feed made-up scan results to plain functions. The worker tests hold
 * each scan at a hook until a counter releases it, which makes the overlap of two scans
 * repeatable. The last test scans the real system.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "devices/webcam_scanner.h"
#include "settings/settings.h"
#include "support/fake_machine.h"
#include "support/stand_ins.h"

namespace zrvtest {
namespace {

WebcamScanResult scanOf(const std::vector<CaptureDevices::Entry>& devices) {
    return {.ok = true, .cameras = webcamEntriesOf(devices)};
}

TEST(Webcams, AreDescribedByTheirNameAndLink) {
    for (const char* name :
         {"Integrated IR Camera", "Camera (IR)", "ir_cam", "HD Camera (Windows Hello)", "INFRARED"}) {
        EXPECT_TRUE(isInfraredCameraName(name)) << name;
    }
    // "ir" counts only as a word of its own, and an underscore separates words too; here it merely
    // begins one word and ends the other.
    EXPECT_FALSE(isInfraredCameraName("Iris Air"));

    const std::pair<const char*, const char*> links[] = {{"usb#VID_046d&PID_085e&mi", "USB 046D:085E"},
                                                         {"usb#vid_046d", "not USB"},
                                                         {"vid_046d&pid_085", "not USB"},
                                                         {"vid_04-d&pid_085e", "not USB"}};
    // Both numbers are needed, each with four hex digits. Case does not matter in the link, and
    // the text shows capitals.
    for (const auto& [link, text] : links) EXPECT_EQ(usbIdText(scanOf({{"", link}}).cameras[0]), text) << link;
}

TEST(Webcams, ThePreferredOneIsNeverInfrared) {
    const char* brio = "vid_046d&pid_085e";
    // A matching name, compared without case or outer spaces, beats a matching USB id that comes
    // earlier. Next comes the id, then the first camera that is not infrared, and -1 if there is
    // none.
    EXPECT_EQ(preferredWebcam(scanOf({{"Renamed", brio}, {" logitech brio ", ""}}).cameras), 1);
    EXPECT_EQ(preferredWebcam(scanOf({{"IR", brio}, {"Laptop", ""}, {"Renamed", brio}}).cameras), 2);
    EXPECT_EQ(preferredWebcam(scanOf({{"IR", brio}, {"Laptop", ""}}).cameras), 1);
    EXPECT_EQ(preferredWebcam(scanOf({{"IR", brio}}).cameras), -1);
}

TEST(Webcams, TheNumberFollowsTheChosenName) {
    const WebcamScanResult three = scanOf({{"IR Camera", ""}, {"Laptop", ""}, {"Desk", ""}});
    const WebcamScanResult failed{.error = "no list"};
    const struct {
        const char* name;
        int number;
        WebcamScanResult scan;
        int numberAfter;
        const char* description;
    } cases[] = {
        {"desk", 0, three, 2, "Webcam: desk · Windows camera #2"},
        {"", 2, three, 2, "Webcam: Desk · Windows camera #2"},
        {"", 0, three, 1, "Webcam: Laptop · Windows camera #1"},
        {"", 7, three, 1, "Webcam: Laptop · Windows camera #1"},
        {"Gone", 1, three, -1, "Webcam: Gone (not connected: no camera)"},
        {"Desk", 2, {}, 2, "Webcam: Desk"},
        {"Desk", 2, failed, -1, "Webcam: Desk (not connected: no camera)"},
        {"", 2, failed, 2, "Webcam: no camera chosen (not connected: no camera)"},
    };
    // A name outranks the number, and a missing one gives -1 rather than another camera. Without a
    // name, a number that is out of range or infrared moves to the first usable camera: 0 and 7
    // both become 1. An unfinished scan changes nothing.
    for (const auto& c : cases) {
        const EyeToyChoice before{EyeToyMode::Webcam, c.name, c.number};
        EyeToyChoice choice = before;
        const bool changed = syncWebcamChoice(choice, c.scan);
        EXPECT_EQ(changed, choice != before);
        EXPECT_EQ(choice.webcamNumber, c.numberAfter) << c.description;
        EXPECT_EQ(cameraDescription(choice, c.scan), c.description);
    }
    EyeToyChoice shirt{EyeToyMode::Shirt};
    EXPECT_FALSE(syncWebcamChoice(shirt, three));
}

// Every scan stops halfway, with its list already taken, until the test lets it go on.
class WebcamWorker : public testing::Test {
protected:
    WebcamWorker() {
        machine.webcams.connect({"Old"});
        // Runs inside the scan. Scan n waits until mayFinish reaches n, so raising the counter by
        // one releases exactly one more.
        machine.webcams.duringScan = [this] {
            const int number = ++scans;
            eventually([&] { return mayFinish >= number; });
        };
        scanner.start(false, true);
        eventually([this] { return scans == 1; });
    }
    // Runs before the members are destroyed. Without it the scanner's destructor would wait for a
    // scan still held at the hook, which uses the two counters declared before the scanner.
    ~WebcamWorker() override { ++mayFinish; }

    std::string firstName() const { return scanner.result().cameras.at(0).name; }

    FakeMachine machine;
    std::atomic<int> scans = 0;
    std::atomic<int> mayFinish = 0;
    WebcamScanner scanner;
};

TEST_F(WebcamWorker, NeitherHoldsUpAFrameNorRunsTwice) {
    scanner.rescanAsync();
    scanner.rescanAsync();
    scanner.poll();
    EXPECT_FALSE(scanner.result().finished());

    ++mayFinish;
    ASSERT_TRUE(eventually([this] {
        scanner.poll();
        return scanner.result().finished();
    }));
    EXPECT_EQ(firstName(), "Old");
    // Both requests made during the running scan were dropped, not queued.
    EXPECT_EQ(scans, 1);

    scanner.rescanAsync();  // and the scanner's end waits for this one
}

TEST_F(WebcamWorker, DoesNotOverwriteAFresherScan) {
    machine.webcams.connect({"New"});
    // One release for the held worker, one for the scan that follows; this must come first, since
    // scanNow passes the same hook.
    mayFinish += 2;
    scanner.scanNow();
    scanner.poll();
    EXPECT_EQ(firstName(), "New");
}

TEST(SystemCameras, GiveAListOrAReasonWithoutLiveScans) {
    WebcamScanner scanner;
    scanner.start(false, false);
    // Exactly one of the two holds: a list, or a reason for having none.
    EXPECT_NE(scanner.result().ok, !scanner.result().error.empty());
}

}  // namespace
}  // namespace zrvtest
