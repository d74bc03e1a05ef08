// Several pictures at once: "Elige un archivo", or files dropped onto the
// zone (`useZoneFileDrop`); only image files are taken.

import { ImagePlus, Star, X } from 'lucide-react';
import { useEffect, useId, useMemo, useRef, useState } from 'react';
import { Button } from '../button';
import { cn } from '../cn';
import { imageTypeOf, notAnImageMessage, type GalleryEntry } from '@/lib/files/image-file';
import { imageSource } from '@/lib/files/image-source';
import { useZoneFileDrop } from './use-zone-file-drop';

export function ImageDropZone({ label, onFiles }: { label: string; onFiles: (files: File[]) => void }) {
  const id = useId();
  const zone = useRef<HTMLDivElement | null>(null);
  const input = useRef<HTMLInputElement | null>(null);
  const [error, setError] = useState('');
  const take = (files: File[], refused: number) => {
    setError(refused > 0 ? notAnImageMessage : '');
    if (files.length > 0) onFiles(files);
  };
  useZoneFileDrop(zone, imageTypeOf, 'imagen', take, () => setError('No se pudo leer el archivo soltado.'));

  const split = (list: ArrayLike<File>) => {
    const files = Array.from(list);
    const images = files.filter((file) => file.type.startsWith('image/'));
    take(images, files.length - images.length);
  };

  return (
    <div className="grid gap-1">
      <span className="text-sm font-medium text-slate-700 dark:text-slate-300">{label}</span>
      <div
        ref={zone}
        data-testid="image-drop-zone"
        onDragOver={(event) => event.preventDefault()}
        onDrop={(event) => {
          event.preventDefault();
          split(event.dataTransfer.files);
        }}
        className="flex flex-col items-center justify-center gap-2 rounded-lg border-2 border-dashed border-slate-300 px-4 py-6 text-center text-sm text-slate-500 dark:border-slate-700"
      >
        <ImagePlus className="h-6 w-6 text-slate-400" aria-hidden />
        <p>Arrastre y suelte las imágenes aquí, ó...</p>
        <Button type="button" variant="outline" size="sm" onClick={() => input.current?.click()}>
          Elige un archivo
        </Button>
        <input
          ref={input}
          id={id}
          type="file"
          accept="image/*"
          multiple
          aria-label={label}
          className="hidden"
          onChange={(event) => {
            if (event.target.files) split(event.target.files);
            event.target.value = '';
          }}
        />
      </div>
      {error && <p className="text-xs text-red-600">{error}</p>}
    </div>
  );
}

function GalleryThumb({ entry, onRemove, onFeature }: { entry: GalleryEntry; onRemove: () => void; onFeature: () => void }) {
  const fileUrl = useMemo(() => (entry.image instanceof File ? URL.createObjectURL(entry.image) : null), [entry.image]);
  useEffect(() => () => void (fileUrl && URL.revokeObjectURL(fileUrl)), [fileUrl]);
  const source = fileUrl ?? imageSource(entry.image as string);
  return (
    <li className="relative h-20 w-20 overflow-hidden rounded-md border border-slate-200 dark:border-slate-700" data-featured={entry.isFeatured}>
      <img src={source} alt="" className="h-full w-full object-cover" />
      <button type="button" title={entry.isFeatured ? 'Quitar destacada' : 'Destacar imagen'} aria-label={entry.isFeatured ? 'Quitar destacada' : 'Destacar imagen'} onClick={onFeature} className="absolute left-1 top-1 rounded-full bg-white/90 p-0.5">
        <Star className={cn('h-3.5 w-3.5', entry.isFeatured ? 'fill-amber-400 text-amber-500' : 'text-slate-500')} />
      </button>
      <button type="button" title="Eliminar imagen" aria-label="Eliminar imagen" onClick={onRemove} className="absolute right-1 top-1 rounded-full bg-red-600 p-0.5 text-white">
        <X className="h-3 w-3" />
      </button>
    </li>
  );
}

/** The pictures chosen so far, each with its featured star and removal. */
export function ImageGallery({ entries, onRemove, onFeature }: { entries: readonly GalleryEntry[]; onRemove: (id: string) => void; onFeature: (id: string) => void }) {
  if (entries.length === 0) return null;
  return (
    <ul className="flex flex-wrap gap-2" aria-label="Imágenes elegidas">
      {entries.map((entry) => (
        <GalleryThumb key={entry.id} entry={entry} onRemove={() => onRemove(entry.id)} onFeature={() => onFeature(entry.id)} />
      ))}
    </ul>
  );
}
