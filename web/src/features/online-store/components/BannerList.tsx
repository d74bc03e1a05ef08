// The promotional banners of a section: a list with thumbnails, and an
// editor that needs an image, a title or a button text to save one.

import { Pencil, Plus, Trash2, X } from 'lucide-react';
import { useState } from 'react';
import type { Banner } from '@/services/ecommerce/store-types';
import { Button } from '@/ui/button';
import { Input } from '@/ui/input';
import { safeColour, safeImage } from '../logic/safe-values';
import { bannerToSave } from '../logic/sections';
import { StoreImageField } from './StoreImageField';

type Editing = { index: number | null; draft: Banner };

export function BannerList({ banners, onChange }: { banners: Banner[]; onChange: (banners: Banner[]) => void }) {
  const [editing, setEditing] = useState<Editing | null>(null);
  const keep = () => {
    if (!editing) return;
    const banner = bannerToSave(editing.draft);
    if (!banner) return;
    onChange(editing.index === null ? [...banners, banner] : banners.map((entry, index) => (index === editing.index ? banner : entry)));
    setEditing(null);
  };
  return (
    <div className="grid gap-2">
      <ul className="grid gap-2">
        {banners.map((banner, index) => {
          const image = safeImage(banner.imageUrl);
          return (
            <li key={index} className="flex items-center gap-3 rounded-md border border-slate-200 p-2" data-testid="banner-row">
              {image ? (
                <img src={image} alt="" className="h-10 w-16 rounded object-cover" />
              ) : (
                <span className="flex h-10 w-16 items-center justify-center overflow-hidden rounded px-1 text-[10px] text-white" style={{ backgroundColor: safeColour(banner.backgroundColor, '#1a1a2e') }}>
                  <span className="truncate">{banner.title || 'Texto'}</span>
                </span>
              )}
              <span className="flex-1 truncate text-sm">{banner.title || 'Sin título'}</span>
              <Button type="button" size="icon" variant="ghost" aria-label="Editar banner" onClick={() => setEditing({ index, draft: { ...banner } })}><Pencil className="h-4 w-4" /></Button>
              <Button type="button" size="icon" variant="ghost" aria-label="Eliminar banner" onClick={() => onChange(banners.filter((_, other) => other !== index))}><Trash2 className="h-4 w-4" /></Button>
            </li>
          );
        })}
      </ul>
      {editing ? (
        <BannerEditor draft={editing.draft} onDraft={(draft) => setEditing({ ...editing, draft })} onSave={keep} onCancel={() => setEditing(null)} />
      ) : (
        <Button type="button" size="sm" variant="outline" className="w-fit" onClick={() => setEditing({ index: null, draft: {} })}>
          <Plus className="mr-1 h-4 w-4" /> Agregar banner
        </Button>
      )}
    </div>
  );
}

function ColourField({ id, label, value, initial, onChange, placeholder, clearable = false }: { id: string; label: string; value: string | undefined; initial: string; onChange: (value: string) => void; placeholder?: string; clearable?: boolean }) {
  const well = /^#[0-9a-f]{6}$/i.test(value ?? '') ? value! : initial.slice(0, 7);
  return (
    <div className="grid gap-1">
      <label htmlFor={id} className="text-xs font-medium text-slate-600">{label}</label>
      <div className="flex items-center gap-1.5">
        <input type="color" aria-label={label} value={well} onChange={(event) => onChange(event.target.value)} className="h-8 w-8 shrink-0 cursor-pointer rounded border border-slate-300" />
        <input id={id} value={value ?? ''} placeholder={placeholder ?? initial} maxLength={9} onChange={(event) => onChange(event.target.value.trim())} className="h-8 w-full min-w-0 rounded-md border border-slate-300 px-2 text-xs" />
        {clearable && value && (
          <button type="button" aria-label={`Quitar ${label}`} onClick={() => onChange('')} className="rounded p-1 text-slate-500 hover:bg-slate-100"><X className="h-3.5 w-3.5" /></button>
        )}
      </div>
    </div>
  );
}

function BannerEditor({ draft, onDraft, onSave, onCancel }: { draft: Banner; onDraft: (draft: Banner) => void; onSave: () => void; onCancel: () => void }) {
  const set = (change: Partial<Banner>) => onDraft({ ...draft, ...change });
  const hasImage = Boolean(draft.imageUrl);
  return (
    <div className="grid gap-3 rounded-md border border-slate-300 bg-slate-50 p-3" data-testid="banner-editor">
      <div className="grid gap-1">
        <span className="text-xs font-medium text-slate-600">Imagen (opcional)</span>
        <StoreImageField id="banner-image-file" value={draft.imageUrl ?? ''} onChange={(imageUrl) => set({ imageUrl })} idleText="Subir imagen" />
        {!hasImage && <p className="text-xs text-slate-500">Sin imagen se usa el color de fondo. Podés crear banners solo con texto.</p>}
      </div>
      <ColourField id="banner-background" label={`Color de fondo${hasImage ? ' (detrás de la imagen)' : ''}`} value={draft.backgroundColor} initial="#1a1a2e" placeholder="#1a1a2e" onChange={(backgroundColor) => set({ backgroundColor })} clearable />
      <div className="grid gap-2 sm:grid-cols-2">
        <Input id="banner-title" label="Título" squared placeholder="Ej: Temporada de verano" maxLength={80} value={draft.title ?? ''} onChange={(event) => set({ title: event.target.value })} />
        <Input id="banner-subtitle" label="Subtítulo" squared placeholder="Ej: Hasta 50% de descuento" maxLength={120} value={draft.subtitle ?? ''} onChange={(event) => set({ subtitle: event.target.value })} />
        <Input id="banner-cta" label="Texto del botón" squared placeholder="Ej: Ver ofertas" maxLength={40} value={draft.ctaText ?? ''} onChange={(event) => set({ ctaText: event.target.value })} />
        <Input id="banner-link" label="Link del botón" squared placeholder="Ej: /productos?categoria=verano" maxLength={200} value={draft.ctaLink ?? ''} onChange={(event) => set({ ctaLink: event.target.value })} />
      </div>
      <div className="grid gap-1">
        <span className="text-xs font-medium text-slate-600">Colores</span>
        <div className="grid grid-cols-2 gap-2 sm:grid-cols-4">
          <ColourField id="banner-title-colour" label="Título" value={draft.titleColor} initial="#ffffff" onChange={(titleColor) => set({ titleColor })} />
          <ColourField id="banner-subtitle-colour" label="Subtítulo" value={draft.subtitleColor} initial="#ffffffee" onChange={(subtitleColor) => set({ subtitleColor })} />
          <ColourField id="banner-cta-background" label="Fondo botón" value={draft.ctaBackgroundColor} initial="#ffffff" onChange={(ctaBackgroundColor) => set({ ctaBackgroundColor })} />
          <ColourField id="banner-cta-colour" label="Texto botón" value={draft.ctaTextColor} initial="#000000" onChange={(ctaTextColor) => set({ ctaTextColor })} />
        </div>
      </div>
      <div className="flex gap-2">
        <Button type="button" size="sm" disabled={!bannerToSave(draft)} onClick={onSave}>Guardar banner</Button>
        <Button type="button" size="sm" variant="outline" onClick={onCancel}>Cancelar</Button>
      </div>
    </div>
  );
}
