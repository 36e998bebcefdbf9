/* The two embedded blocks, each a 32-bit 1, the 32-bit byte count and the
   bytes, in a read-only section. The build copies the files to embed into
   this object's folder as payload.zip and FlexCell.ocx (-Wa,-I). 32-bit
   Windows gives C names a leading underscore. */
#if defined(__i386__)
#define C_NAME(name) _##name
#else
#define C_NAME(name) name
#endif

  .section .rdata,"dr"

  .globl C_NAME(PayloadArchive)
  .balign 16
C_NAME(PayloadArchive):
  .long 1
  .long .LPayloadArchiveEnd - .LPayloadArchiveData
.LPayloadArchiveData:
  .incbin "payload.zip"
.LPayloadArchiveEnd:

  .globl C_NAME(GridControlImage)
  .balign 16
C_NAME(GridControlImage):
  .long 1
  .long .LGridControlImageEnd - .LGridControlImageData
.LGridControlImageData:
  .incbin "FlexCell.ocx"
.LGridControlImageEnd:
