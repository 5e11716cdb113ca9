#pragma once
// Copying a file's extended attributes to another open file. POSIX ACLs are extended
// attributes too (system.posix_acl_access), so this carries the access list over as well.

// Makes the extended attributes of the file open as `to` exactly those of the file open as
// `from`: every attribute of `from` set with its value, every other one of `to` (such as an ACL
// inherited from the folder's default) removed. Returns false when any of them cannot be kept
// or removed, where the file system or the process's privileges refuse. A file system without
// extended attributes has none to copy. An ACL's mask is the mode's group bits: a caller that
// sets the old mode afterwards keeps the old mask.
bool CopyExtendedAttributes(int from, int to);
