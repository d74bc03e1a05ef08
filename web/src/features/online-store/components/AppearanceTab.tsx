// "Apariencia": the template, a colour palette and the hero, with its 16:7
// preview; "Guardar apariencia" saves the three together.

import type { HeroConfig, OnlineStore, TemplateId, Theme } from '@/services/ecommerce/store-types';
import { LoadingButton } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Input } from '@/ui/input';
import { Panel } from '@/ui/panel';
import { useDraft, useStoreSave } from '../hooks/use-store-save';
import { safeColour } from '../logic/safe-values';
import { chosenPalette, heroLayouts, heroOf, isTemplateId, palettes, withPalette } from '../logic/templates';
import { PreviewFrame } from '../preview/PreviewFrame';
import { StoreHero } from '../preview/StoreHero';
import { StoreImageField } from './StoreImageField';
import { TemplateChoice } from './TemplateChoice';

type AppearanceDraft = { templateId: TemplateId; theme: Theme | null; paletteChosen: boolean; hero: HeroConfig };

const fits = [
  ['cover', 'Cubrir', 'La imagen cubre todo el espacio, puede recortarse'],
  ['contain', 'Contener', 'La imagen se muestra completa, puede dejar espacios'],
  ['fill', 'Estirar', 'La imagen se estira para llenar, puede deformarse'],
] as const;

function Choice<T extends string>({ options, value, onChange, label }: { options: readonly (readonly [T, string])[]; value: T; onChange: (value: T) => void; label: string }) {
  return (
    <div className="grid gap-1">
      <span className="text-sm font-medium text-slate-700">{label}</span>
      <div className="flex flex-wrap gap-1" role="radiogroup" aria-label={label}>
        {options.map(([id, text]) => (
          <button key={id} type="button" role="radio" aria-checked={value === id} onClick={() => onChange(id)} className={cn('rounded-md border px-3 py-1 text-sm', value === id ? 'border-slate-900 bg-slate-900 text-white' : 'border-slate-300 hover:bg-slate-50')}>
            {text}
          </button>
        ))}
      </div>
    </div>
  );
}

export function AppearanceTab({ store }: { store: OnlineStore }) {
  const { save, saving } = useStoreSave(store.id);
  const [draft, setDraft] = useDraft(store, (): AppearanceDraft => ({
    templateId: isTemplateId(store.templateId) ? store.templateId : 'minimal',
    theme: store.theme ?? null,
    paletteChosen: false,
    hero: heroOf(store.heroConfig),
  }));
  const hero = draft.hero;
  const setHero = (change: Partial<HeroConfig>) => setDraft((previous) => ({ ...previous, hero: { ...previous.hero, ...change } }));
  const chosen = chosenPalette(draft.theme);

  const submit = () =>
    save({
      templateId: draft.templateId,
      ...(store.theme || draft.paletteChosen ? { theme: draft.theme ?? {} } : {}),
      heroConfig: draft.hero,
    });

  return (
    <div className="grid gap-4 lg:grid-cols-[minmax(0,1fr)_minmax(0,1fr)]">
      <div className="grid content-start gap-4">
        <Panel title="Template" description="Elegí el estilo visual de tu tienda. Cada template tiene su propia personalidad y estética.">
          <TemplateChoice value={draft.templateId} current={String(store.templateId)} onChange={(templateId) => setDraft((previous) => ({ ...previous, templateId }))} />
        </Panel>
        <Panel title="Paleta de colores" description="Elegí una paleta de colores para tu tienda. Los colores se aplican automáticamente a todos los elementos.">
          <div className="grid grid-cols-3 gap-2 sm:grid-cols-6" role="radiogroup" aria-label="Paleta de colores">
            {palettes.map((palette) => (
              <button
                key={palette.name}
                type="button"
                role="radio"
                aria-checked={chosen?.name === palette.name}
                onClick={() => setDraft((previous) => ({ ...previous, theme: withPalette(previous.theme, palette), paletteChosen: true }))}
                className={cn('grid justify-items-center gap-1 rounded-lg border p-2 text-xs', chosen?.name === palette.name ? 'border-slate-900 ring-1 ring-slate-900' : 'border-slate-200 hover:border-slate-400')}
              >
                <span className="flex overflow-hidden rounded-full border border-slate-200">
                  <span className="h-6 w-4" style={{ backgroundColor: palette.primary }} />
                  <span className="h-6 w-4" style={{ backgroundColor: palette.background }} />
                </span>
                {palette.name}
              </button>
            ))}
          </div>
        </Panel>
        <Panel title="Hero" description="Configurá la sección principal que ven tus clientes al entrar a tu tienda. Elegí un layout, subí una imagen, y escribí tu mensaje.">
          <div className="grid gap-4">
            <div className="grid grid-cols-3 gap-2" role="radiogroup" aria-label="Layout">
              {heroLayouts.map((layout) => (
                <button key={layout.id} type="button" role="radio" aria-checked={hero.layout === layout.id} onClick={() => setHero({ layout: layout.id })} className={cn('grid gap-0.5 rounded-lg border p-2 text-left', hero.layout === layout.id ? 'border-slate-900 ring-1 ring-slate-900' : 'border-slate-200 hover:border-slate-400')}>
                  <span className="text-sm font-medium">{layout.name}</span>
                  <span className="text-xs text-slate-500">{layout.description}</span>
                </button>
              ))}
            </div>
            {hero.layout !== 'minimal' && (
              <StoreImageField id="hero-image-file" value={hero.imageUrl} onChange={(imageUrl) => setHero({ imageUrl })} idleText="Subí una imagen" hint={hero.layout === 'image_full' ? 'Recomendado: 1920×800px' : 'Recomendado: 960×800px'} />
            )}
            <div className="grid gap-3">
              <span className="text-sm font-semibold text-slate-800">Texto</span>
              <Input id="hero-title" label="Título" squared placeholder="Ej: Nueva colección primavera" maxLength={120} value={hero.title} onChange={(event) => setHero({ title: event.target.value })} />
              <Input id="hero-subtitle" label="Subtítulo" squared placeholder="Ej: Descubrí las últimas tendencias" maxLength={160} value={hero.subtitle} onChange={(event) => setHero({ subtitle: event.target.value })} />
              <div className="grid gap-3 sm:grid-cols-2">
                <Input id="hero-cta" label="Texto del botón" squared maxLength={40} value={hero.ctaText} onChange={(event) => setHero({ ctaText: event.target.value })} />
                <Input id="hero-link" label="Link del botón" squared maxLength={200} value={hero.ctaLink} onChange={(event) => setHero({ ctaLink: event.target.value })} />
              </div>
            </div>
            {hero.layout !== 'minimal' && (
              <div className="grid gap-3">
                <span className="text-sm font-semibold text-slate-800">Opciones de layout</span>
                {hero.layout === 'image_full' ? (
                  <>
                    <Choice label="Alineación del texto" value={hero.textAlignment} onChange={(textAlignment) => setHero({ textAlignment })} options={[['left', 'Izquierda'], ['center', 'Centro'], ['right', 'Derecha']]} />
                    <label className="grid gap-1 text-sm font-medium text-slate-700">
                      Oscuridad del overlay ({hero.overlayOpacity}%)
                      <input type="range" min={0} max={80} step={5} value={hero.overlayOpacity} onChange={(event) => setHero({ overlayOpacity: Number(event.target.value) })} />
                    </label>
                  </>
                ) : (
                  <Choice label="Orden" value={hero.splitOrder} onChange={(splitOrder) => setHero({ splitOrder })} options={[['text_image', 'Texto | Imagen'], ['image_text', 'Imagen | Texto']]} />
                )}
                <Choice label="Ajuste de imagen" value={hero.imageFit} onChange={(imageFit) => setHero({ imageFit })} options={fits.map(([id, text]) => [id, text] as const)} />
                <p className="text-xs text-slate-500">{fits.find(([id]) => id === hero.imageFit)?.[2]}</p>
              </div>
            )}
          </div>
        </Panel>
        <div className="flex justify-end">
          <LoadingButton loading={saving} disabled={saving} onClick={() => void submit()}>Guardar apariencia</LoadingButton>
        </div>
      </div>
      <div className="grid content-start gap-2 lg:sticky lg:top-4 lg:self-start">
        <span className="text-sm font-medium text-slate-700">Vista previa</span>
        <PreviewFrame templateId={draft.templateId}>
          <div style={{ ['--color-primary' as string]: safeColour(draft.theme?.primary, 'var(--color-primary)') }}>
            <StoreHero templateId={draft.templateId} store={{ name: store.name, description: store.description ?? '' }} hero={hero} texts={editorTexts(hero, store.name)} />
          </div>
        </PreviewFrame>
      </div>
    </div>
  );
}

/** The editor's preview shows what is typed: the title (else the store name), the subtitle and the button text. */
const editorTexts = (hero: HeroConfig, storeName: string) => ({ title: hero.title || storeName || 'Tu tienda', text: hero.subtitle, cta: hero.ctaText || 'Ver colección', tag: '' });
