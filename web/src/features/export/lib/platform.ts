// The one place where the export feature reaches the page's platform and
// shared modules, so that tests can replace them all through a single mock.
export { invokeCommand } from '@/platform/invoke-command';
export { useToast } from '@/ui/toast/use-toast';
export { getErrorMessage } from '@/lib/errors/error-messages';
export { save as showSaveDialog } from '@/platform/dialog';
export { writeFile } from '@/platform/fs';
export { open as shellOpen } from '@/platform/shell';
export { coreApiRoot } from '@/lib/config';
