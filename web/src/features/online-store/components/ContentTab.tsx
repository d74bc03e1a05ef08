// "Contenido": the top bar's text, the social links, the search-engine texts
// and the menu, saved together with "Guardar contenido".

import { Info } from 'lucide-react';
import type { NavItem, OnlineStore } from '@/services/ecommerce/store-types';
import { LoadingButton } from '@/ui/button';
import { Textarea } from '@/ui/fields';
import { Input } from '@/ui/input';
import { Panel } from '@/ui/panel';
import { useDraft, useStoreSave } from '../hooks/use-store-save';
import { loadNavItems } from '../logic/navigation';
import { byPosition } from '../logic/reorder';
import { NavigationEditor } from './NavigationEditor';

type ContentDraft = {
  promoBannerText: string;
  socialLinks: { instagram: string; facebook: string; tiktok: string; whatsapp: string };
  seoDefaults: { title: string; description: string; keywords: string };
  navItems: NavItem[];
};

function contentDraft(store: OnlineStore): ContentDraft {
  return {
    promoBannerText: store.promoBannerText ?? '',
    socialLinks: { instagram: '', facebook: '', tiktok: '', whatsapp: '', ...(store.socialLinks ?? {}) },
    seoDefaults: { title: '', description: '', keywords: '', ...(store.seoDefaults ?? {}) },
    navItems: loadNavItems(store.navItems?.items),
  };
}

const socialFields = [
  ['instagram', 'Instagram', 'https://instagram.com/tu-tienda'],
  ['facebook', 'Facebook', 'https://facebook.com/tu-tienda'],
  ['tiktok', 'TikTok', 'https://tiktok.com/@tu-tienda'],
  ['whatsapp', 'WhatsApp', '+54 9 11 1234-5678'],
] as const;

export function ContentTab({ store }: { store: OnlineStore }) {
  const { save, saving } = useStoreSave(store.id);
  const [draft, setDraft] = useDraft(store, () => contentDraft(store));
  const freeBanner = Boolean(store.shippingConfig?.freeShipping?.enabled && store.shippingConfig.freeShipping.showAsBanner);
  const set = <K extends keyof ContentDraft>(key: K, value: ContentDraft[K]) => setDraft((previous) => ({ ...previous, [key]: value }));

  const submit = () =>
    save({
      promoBannerText: draft.promoBannerText,
      socialLinks: draft.socialLinks,
      seoDefaults: draft.seoDefaults,
      navItems: { items: byPosition(draft.navItems) },
    });

  return (
    <div className="grid gap-4">
      <Panel title="Banner promocional" description="Texto que se muestra en la barra superior de tu tienda. Dejalo vacío para ocultarlo.">
        <div className="grid gap-2">
          {freeBanner && (
            <p className="flex items-start gap-2 rounded-md bg-amber-50 p-2 text-sm text-amber-800">
              <Info className="mt-0.5 h-4 w-4 shrink-0" />
              El banner de envío gratis está activo y tiene prioridad sobre este texto. Podés cambiarlo desde Envíos.
            </p>
          )}
          <Input id="promo-banner" label="Texto del banner" squared placeholder="Envío gratis en compras mayores a $50.000" value={draft.promoBannerText} maxLength={200} onChange={(event) => set('promoBannerText', event.target.value)} />
        </div>
      </Panel>
      <Panel title="Redes sociales" description="Links a tus perfiles de redes sociales. Se muestran en el footer de tu tienda.">
        <div className="grid gap-3 sm:grid-cols-2">
          {socialFields.map(([key, label, placeholder]) => (
            <Input key={key} id={`social-${key}`} label={label} squared placeholder={placeholder} value={draft.socialLinks[key]} maxLength={200} onChange={(event) => set('socialLinks', { ...draft.socialLinks, [key]: event.target.value })} />
          ))}
        </div>
      </Panel>
      <Panel title="SEO" description="Optimizá tu tienda para buscadores. Estos datos aparecen cuando alguien busca tu tienda en Google.">
        <div className="grid gap-3">
          <Input id="seo-title" label="Título de la página" squared placeholder="Mi Tienda - Los mejores productos" value={draft.seoDefaults.title} maxLength={120} onChange={(event) => set('seoDefaults', { ...draft.seoDefaults, title: event.target.value })} />
          <div className="grid gap-1">
            <label htmlFor="seo-description" className="text-sm font-medium text-slate-700">Descripción</label>
            <Textarea id="seo-description" placeholder="Describí tu tienda para los motores de búsqueda..." value={draft.seoDefaults.description} maxLength={300} onChange={(event) => set('seoDefaults', { ...draft.seoDefaults, description: event.target.value })} />
          </div>
          <Input id="seo-keywords" label="Palabras clave" squared placeholder="ropa, moda, accesorios" helperText="Separadas por comas" value={draft.seoDefaults.keywords} maxLength={200} onChange={(event) => set('seoDefaults', { ...draft.seoDefaults, keywords: event.target.value })} />
        </div>
      </Panel>
      <NavigationEditor items={draft.navItems} onChange={(items) => set('navItems', items)} storeName={store.name} storeTemplate={String(store.templateId)} />
      <div className="flex justify-end">
        <LoadingButton loading={saving} disabled={saving} onClick={() => void submit()}>Guardar contenido</LoadingButton>
      </div>
    </div>
  );
}
