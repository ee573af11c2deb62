/*
 * Turns a picture resource of the executable into a Bitmap by way of the Windows Imaging
 * Component. Decode opens the resource as a stream, takes its first frame, converts it to 32-bit
 * pixels and copies them out. Failures reported through Check or CheckResult become an Error that
 * opens with the same words.
 */
#include "platform/windows/pictures.h"

#include <windows.h>

#include <wincodec.h>
#include <wrl/client.h>

#include "platform/windows/failure.h"

namespace platform::windows {
namespace {

using Microsoft::WRL::ComPtr;

constexpr TextView kCannotDecode = L"Не удалось прочитать рисунок";

void CheckResult(HRESULT result) {
  if (FAILED(result)) Fail(kCannotDecode, static_cast<DWORD>(result));
}

// The system's image decoders are COM objects.
struct ComLibrary {
  ComLibrary() { CheckResult(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)); }
  ~ComLibrary() { CoUninitialize(); }
};

ComPtr<IWICStream> OpenResource(IWICImagingFactory& factory, int number) {
  HRSRC resource =
      Check(FindResourceW(nullptr, MAKEINTRESOURCEW(number), RT_RCDATA), kCannotDecode);
  void* bytes = LockResource(Check(LoadResource(nullptr, resource), kCannotDecode));

  ComPtr<IWICStream> stream;
  CheckResult(factory.CreateStream(&stream));
  // The stream reads the resource where it lies, without a copy. That memory stays valid as long
  // as the executable is loaded and is not freed here.
  CheckResult(
      stream->InitializeFromMemory(static_cast<BYTE*>(bytes), SizeofResource(nullptr, resource)));
  return stream;
}

}  // namespace

Bitmap Decode(Picture picture) {
  // Set up on the first call and kept until the program ends, so COM outlasts the interface
  // pointers below, which are released on return.
  static const ComLibrary com;
  ComPtr<IWICImagingFactory> factory;
  CheckResult(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                               IID_PPV_ARGS(&factory)));

  ComPtr<IWICBitmapDecoder> decoder;
  CheckResult(factory->CreateDecoderFromStream(OpenResource(*factory.Get(), picture.number).Get(),
                                               nullptr, WICDecodeMetadataCacheOnDemand, &decoder));
  ComPtr<IWICBitmapFrameDecode> frame;
  CheckResult(decoder->GetFrame(0, &frame));
  ComPtr<IWICBitmapSource> source;
  // Gives the channel order of Pixel: blue, green, red, alpha.
  CheckResult(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.Get(), &source));

  UINT width = 0;
  UINT height = 0;
  CheckResult(source->GetSize(&width, &height));
  Bitmap bitmap{width, height};
  // Rows are packed without gaps, as in Bitmap: a picture of 10 by 10 has rows of 40 bytes, 400 in
  // all.
  const UINT row_size = width * UINT{sizeof(Pixel)};
  CheckResult(source->CopyPixels(nullptr, row_size, row_size * height,
                                 reinterpret_cast<BYTE*>(bitmap.pixels.data())));
  return bitmap;
}

}  // namespace platform::windows
