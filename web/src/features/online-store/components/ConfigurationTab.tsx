// "Configuración": the store's address (edit, copy, visit) and its shop.

import { Copy, ExternalLink, Pencil } from 'lucide-react';
import { useState } from 'react';
import type { OnlineStore, StoreShop } from '@/services/ecommerce/store-types';
import { Button } from '@/ui/button';
import { Panel } from '@/ui/panel';
import { toast } from '@/lib/toast/toast-queue';
import { useStoreSave } from '../hooks/use-store-save';
import { openInBrowser } from '../logic/open-outside';
import { storeAddress } from '../logic/slug';
import { SlugInput } from './SlugInput';

export function ConfigurationTab({ store, shops }: { store: OnlineStore; shops: StoreShop[] }) {
  const { save, saving } = useStoreSave(store.id);
  const [editing, setEditing] = useState(false);
  const [slug, setSlug] = useState(store.slug);
  // A store the answer gave no address part has no address to show or open.
  const address = store.slug ? storeAddress(store.slug) : '-';

  const close = () => {
    setSlug(store.slug);
    setEditing(false);
  };
  const saveSlug = async () => {
    if (!slug || slug === store.slug) return close();
    const saved = await save({ slug });
    if (!saved) setSlug(store.slug);
    setEditing(false);
  };
  const copy = async () => {
    try {
      await navigator.clipboard.writeText(address);
      toast({ title: 'Link copiado', description: 'URL de la tienda copiada al portapapeles', duration: 2000 });
    } catch {
      toast({ title: 'Error', description: 'No se pudo copiar el link', variant: 'destructive' });
    }
  };
  const visit = () => openInBrowser(address).catch(() => toast({ title: 'Error', description: 'No se pudo abrir la tienda', variant: 'destructive' }));

  return (
    <div className="grid gap-4">
      <p className="text-sm text-slate-600">Configuración general de tu tienda: URL, local asociado y estado.</p>
      <Panel title="URL de la tienda">
        {editing ? (
          <div className="grid gap-2">
            <SlugInput
              id="store-slug-edit"
              value={slug}
              autoFocus
              onChange={setSlug}
              onKeyDown={(event) => {
                if (event.key === 'Enter') void saveSlug();
                if (event.key === 'Escape') close();
              }}
            />
            <div className="flex gap-2">
              <Button size="sm" onClick={() => void saveSlug()} disabled={saving}>Guardar</Button>
              <Button size="sm" variant="outline" onClick={close} disabled={saving}>Cancelar</Button>
            </div>
          </div>
        ) : (
          <div className="flex flex-wrap items-center gap-2">
            <code className="rounded bg-slate-100 px-2 py-1 text-sm" data-testid="store-address">{address}</code>
            <Button size="sm" variant="outline" onClick={() => { setSlug(store.slug); setEditing(true); }}><Pencil className="mr-1 h-3.5 w-3.5" /> Editar</Button>
            <Button size="sm" variant="outline" onClick={() => void copy()}><Copy className="mr-1 h-3.5 w-3.5" /> Copiar</Button>
            <Button size="sm" variant="outline" onClick={() => void visit()}><ExternalLink className="mr-1 h-3.5 w-3.5" /> Visitar</Button>
          </div>
        )}
      </Panel>
      <Panel title="Local asociado" description="El stock de tu tienda online se toma del local seleccionado.">
        <select
          aria-label="Local asociado"
          data-testid="store-shop"
          value={store.ecommerceWarehouseId ?? ''}
          disabled={saving}
          onChange={(event) => void save({ ecommerceWarehouseId: event.target.value })}
          className="h-9 w-full max-w-md rounded-md border border-slate-300 bg-white px-3 text-sm"
        >
          <option value="" disabled>Seleccionar local</option>
          {shops.map((shop) => {
            const inUse = Boolean(shop.ecommerceStoreId) && shop.ecommerceStoreId !== store.id;
            return (
              <option key={shop.id} value={shop.id} disabled={inUse}>
                {shop.name}
                {inUse ? ' (en uso)' : ''}
              </option>
            );
          })}
        </select>
      </Panel>
    </div>
  );
}
