// A store image (hero or banner): one image file, uploaded to the public
// image store. A failed upload leaves the image as it was and says why under
// the field (a silent store ends at the page's limit); "Reintentar" sends the
// same file again.

import { ImagePlus, Trash2 } from 'lucide-react';
import { useRef, useState } from 'react';
import { uploadPublicImage } from '@/services/catalog/image-upload';
import { Button } from '@/ui/button';
import { MessageAlert } from '@/ui/alert';
import { callFailureText } from '@/lib/errors/error-text';
import { pickImage } from '@/lib/files/image-file';
import { toast } from '@/lib/toast/toast-queue';
import { safeImage } from '../logic/safe-values';

export function StoreImageField({ id, value, onChange, idleText, hint }: { id: string; value: string; onChange: (url: string) => void; idleText: string; hint?: string }) {
  const input = useRef<HTMLInputElement>(null);
  const [uploading, setUploading] = useState(false);
  const [failed, setFailed] = useState<{ file: File; text: string } | null>(null);
  const shown = safeImage(value);

  const send = async (file: File) => {
    setUploading(true);
    try {
      const url = await uploadPublicImage([file]);
      setFailed(null);
      if (url) onChange(url);
    } catch (error) {
      // The image stays as it was.
      setFailed({ file, text: callFailureText(error, 'No se pudo subir la imagen. Por favor, intentá nuevamente.') });
    } finally {
      setUploading(false);
      if (input.current) input.current.value = '';
    }
  };

  const upload = async (files: FileList | null) => {
    const picked = pickImage(files);
    if (picked && 'error' in picked) {
      toast({ title: 'Error', description: picked.error, variant: 'destructive' });
      return;
    }
    if (!picked || uploading) return;
    await send(picked.file);
  };

  return (
    <div className="grid gap-2">
      <input ref={input} id={id} data-testid={id} type="file" accept="image/*" className="sr-only" onChange={(event) => void upload(event.target.files)} />
      {shown ? (
        <div className="flex items-center gap-3">
          <img src={shown} alt="" className="h-16 w-28 rounded border border-slate-200 object-cover" />
          <Button type="button" size="sm" variant="outline" disabled={uploading} onClick={() => input.current?.click()}>
            {uploading ? 'Subiendo...' : 'Cambiar'}
          </Button>
          <Button type="button" size="icon" variant="ghost" aria-label="Quitar imagen" disabled={uploading} onClick={() => onChange('')}>
            <Trash2 className="h-4 w-4" />
          </Button>
        </div>
      ) : (
        <Button type="button" variant="outline" className="w-fit" disabled={uploading} onClick={() => input.current?.click()}>
          <ImagePlus className="mr-1 h-4 w-4" /> {uploading ? 'Subiendo...' : idleText}
        </Button>
      )}
      {failed && <MessageAlert message={failed.text} onRetry={() => void send(failed.file)} retrying={uploading} />}
      {hint && <p className="text-xs text-slate-500">{hint}</p>}
    </div>
  );
}
