// A file URL from a path the native side answered. Every path segment is
// percent-encoded, so a file named "deuda #3 ?.pdf" is not cut short at the
// "#" or "?" of a URL; Windows paths ("C:\...", "\\server\share\...") become
// their forward-slash URL forms.

const encodeSegments = (segments: string[]) => segments.map(encodeURIComponent).join('/');

export function fileUrlFromPath(path: string): string {
  const unc = /^\\\\([^\\/]+)[\\/](.*)$/.exec(path);
  if (unc) return `file://${encodeURIComponent(unc[1])}/${encodeSegments(unc[2].split(/[\\/]/))}`;
  const drive = /^([A-Za-z]):[\\/](.*)$/.exec(path);
  if (drive) return `file:///${drive[1]}:/${encodeSegments(drive[2].split(/[\\/]/))}`;
  const segments = path.split('/');
  if (segments[0] === '') segments.shift();
  return `file:///${encodeSegments(segments)}`;
}
